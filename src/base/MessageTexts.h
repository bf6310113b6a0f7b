#pragma once
#include "base/Types.h"

// The numbered message texts of strings.txt, loaded whole at start-up into a table sorted by
// number. Lookups never allocate: a text holding %P, %p, %g, %k or %r is expanded into one of
// three fixed buffers, used in turn.

// strings.txt from the program folder, else from its parent; a box and false when neither has it.
bool LoadStrings();
// The same from one given file; false (and no box) when it cannot be read.
bool LoadStringsFromFile(const char* path);
void FreeStrings();

const char* GetText(i32 number);
// Whether the loaded file holds that text itself (a missing one answers text 1 from GetText).
bool HasText(i32 number);
// How often a text was asked for that the loaded file lacks, and the last such number (0 before
// any): a test can fail on a text its screen shows as text 1.
i32 CountMissingTexts();
i32 LastMissingText();
const char* GetTextByNumber(i32 number);
// Copies at most maxChars characters into buffer (maxChars + 1 bytes); returns the text itself.
const char* GetTextCopy(i32 number, char* buffer, i32 maxChars);

// %P takes the shell's copy of the product title once the shell sets this (until then text
// 3100001); %g takes the current game's title, "" when the hook is unset or answers null.
void SetProductTitleHook(const char* (*productTitle)());
void SetGameTitleHook(const char* (*gameTitle)());

// dialogs.txt from the program folder, held whole until FreeDialogs.
bool LoadDialogs();
bool LoadDialogsFromFile(const char* path);
void FreeDialogs();
const char* GetDialogsText();
