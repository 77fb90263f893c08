#include "platform/automation/calc/calc_object.h"
#include "platform/automation/calc/calc_objects.h"

#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/frame/XFrame.hpp>

namespace automation::calc {

namespace {

using css::uno::Reference;

enum Member : MemberId { kVisible, kWorkbooks, kUserControl };
const MemberTable kMembers{"Visible", "Workbooks", "UserControl"};

class Application final : public CalcObject {
public:
    explicit Application(Reference<css::frame::XDesktop2> desktop) : CalcObject(kMembers), desktop_(std::move(desktop)) {}

private:
    std::optional<Variant> Call(MemberId member, CallKind kind, std::span<const Variant> arguments) override {
        switch (member) {
        case kVisible:
            if (!IsPut(kind, arguments, 1)) return std::nullopt;
            Show(arguments[0].AsBoolean());
            return Variant();
        case kWorkbooks:
            if (!IsGet(kind, arguments)) return std::nullopt;
            return MakeWorkbooks(desktop_);
        case kUserControl:
            // The office is the user's either way: the program starts it in
            // a session of its own and never closes it or its documents.
            if (!IsPut(kind, arguments, 1)) return std::nullopt;
            arguments[0].AsBoolean();
            return Variant();
        }
        return std::nullopt;
    }

    // Shows (or hides) the window of the office's current document and brings
    // it to the front.
    void Show(bool visible) {
        const Reference<css::frame::XFrame> frame(desktop_->getCurrentFrame(), css::uno::UNO_QUERY);
        if (!frame.is()) return;
        const Reference<css::awt::XWindow> window = frame->getContainerWindow();
        window->setVisible(visible);
        if (!visible) return;
        if (const Reference<css::awt::XTopWindow> top(window, css::uno::UNO_QUERY); top.is()) top->toFront();
    }

    Reference<css::frame::XDesktop2> desktop_;
};

}  // namespace

ObjectRef MakeApplication(Reference<css::frame::XDesktop2> desktop) {
    return std::make_shared<Application>(std::move(desktop));
}

}  // namespace automation::calc
