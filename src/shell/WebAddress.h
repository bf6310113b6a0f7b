#pragma once
// Opening the product's web pages in the user's browser.

// Opens the address followed by "#" and the product's identification from the install-info file
// "tolmar.inf" of the program folder (section "Ident": "SubProductID", else "ProductID", else
// "2000"). Only http and https addresses are opened; anything else is logged and ignored, and an
// empty address does nothing. Answers whether the browser was started.
bool OpenUrlWithProductId(const char* address);
