#pragma once
#include "base/Rect.h"
#include "base/Types.h"

// Texts and rectangles.
char* GetSeatName(char* buffer, i32 seat);
char* StringEnd(char* text);
const char* StringEnd(const char* text);
char* CopyText(char* destination, const char* source, i32 n);  // destination holds n + 1
i32 RectIntersectionArea(const Rect& a, const Rect& b);
bool RectsIntersect(const Rect& a, const Rect& b);
char* TrimBlanks(char* text);
char* FormatMoney(i32 amount, char* buffer);
char FoldAccent(char character);
// A letter of the program's character set (Windows-1252), accented ones among them.
bool IsLetter(char character);
bool IsPointInPolygon(i32 x, i32 y, const i32* vertices, i32 count);
