#pragma once
// What start-up needs of the program's data before the first room: strings.txt with its texts,
// every pack that is there sound, the fonts and the main screen's pictures at hand. A missing or
// damaged file is named in a box and the program ends, rather than showing blank texts or a
// black window.

// strings.txt holds text 1, the product texts and the file's last text (so a file cut short is
// told from a whole one); otherwise the box names the file. After LoadStrings.
bool CheckStartupTexts();
// The packs, fonts and pictures, once the application has opened the packs; otherwise the box
// names the file.
bool CheckStartupData();
