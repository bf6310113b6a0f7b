#pragma once
// The about box: the product's picture, a title, the product's about text, two further lines
// and an OK button. Every text is a message text; the dialog holds no wording of its own.
#include "veklib/vekDialogBox.h"

#include <functional>

// What the shell supplies: the layout origin of the texts, the picture and the about text.
struct AboutDialogContents {
    i32 originX = 0;
    i32 originY = 0;
    i32 picture = 0;
    const char* aboutText = "";
};

class AboutDialog : public vekDialogBox {
public:
    // Ids of the texts.
    enum : i32 { kTitleText = 0, kAboutText = 1, kFirstLine = 2, kSecondLine = 3, kOkButton = 0, kPictureView = 0 };

    // Modal, over the main plane.
    AboutDialog();
    ~AboutDialog() override = default;

    // The two lines below the about text move down with each line it wraps to; the button and
    // the etched line stay at the bottom of the picture.
    void Build(const AboutDialogContents& contents);
    // Any button closes the dialog: through the room that keeps it, else by disposing of it.
    void OnButtonClicked(i32 id) override;

    std::function<void()> onClose;
};
