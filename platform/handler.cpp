#include "platform/handler.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "engine/errors.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace ui {

namespace {

ErrorPresenter& Presenter() {
    static ErrorPresenter presenter;
    return presenter;
}

// The box must not open inside the handler's own event: queue it so that it
// appears after the handler, and whatever called it, has been left.
void PresentLater(std::string message) {
    auto* app = QCoreApplication::instance();
    if (!app || !Presenter()) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return;
    }
    QMetaObject::invokeMethod(
        app, [message = std::move(message)] { Presenter()(message); }, Qt::QueuedConnection);
}

}  // namespace

bool RunHandler(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const bazis::ConversionError& error) {
        // The text may hold NUL bytes, where what() would stop.
        PresentLater(error.Message());
    } catch (const std::exception& error) {
        PresentLater(error.what());
    } catch (...) {
        PresentLater("Unknown error");
    }
    return false;
}

void SetErrorPresenter(ErrorPresenter presenter) { Presenter() = std::move(presenter); }

}  // namespace ui
