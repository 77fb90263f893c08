#pragma once

#include <string>

namespace ui {

// The boxes the program shows: modal, centred on the screen, one "OK" button.
// Lines of the text are separated by "\n", "\r\n" or "\n\r".

enum TMsgDlgType { mtWarning };
enum TMsgDlgBtn { mbOK };

// Captioned "Warning", with the exclamation icon.
void MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgBtn buttons, int helpContext);

// Captioned with the application's title, without an icon.
void ShowMessage(const std::string& text);

// The box of a command of the program's own, captioned with the command's
// caption: with the information icon for what it found, with the exclamation
// icon for a refusal.
enum class BoxKind { Information, Warning };
void ShowCommandBox(const std::string& caption, BoxKind kind, const std::string& text);

// Captioned with the application's title, with the stop icon: how an error
// raised in an event handler is shown (see ErrorBoxText).
void ShowErrorBox(const std::string& message);

// A question captioned with the application's title, with the question icon
// and, in place of "OK", the buttons "Igen" and "Nem"; "Nem" is the default
// and Escape's. True when the answer is "Igen".
bool AskYesNo(const std::string& text);

// The same question with a third button, "Mégse", which is Escape's and
// leaves the matter as it stands; "Igen" is the default.
enum class Answer { Yes, No, Cancel };
Answer AskYesNoCancel(const std::string& text);

// An error's message as the error box shows it: a full stop is added when the
// message is not empty and its last character sorts after ".".
std::string ErrorBoxText(const std::string& message);

}  // namespace ui
