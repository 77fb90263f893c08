#pragma once

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <string>

namespace automation::calc {

// Where the office is found and how it is reached.
struct OfficeSettings {
    // The office's start program (soffice).
    std::string program;
    // Name of the pipe the office listens on. The system keeps pipes per
    // user, so only this user's office answers on it.
    std::string pipeName;
};

// The connection to the office over its pipe. The local side of the bridge
// is set up on first use and shut down with this object; the connection is
// kept and used again while the office answers on it.
class Office {
public:
    explicit Office(OfficeSettings settings);
    ~Office();
    Office(const Office&) = delete;
    Office& operator=(const Office&) = delete;

    // The desktop of the office listening on the pipe, or null when none
    // listens. Throws automation::Error when the local bridge cannot be set up.
    css::uno::Reference<css::frame::XDesktop2> Connect();

    // Drops the kept connection, so that the next Connect makes a new one.
    void Disconnect();

    // Starts the office listening on the pipe and connects to it. Throws
    // automation::Error when it cannot be started or does not answer.
    css::uno::Reference<css::frame::XDesktop2> Start();

private:
    css::uno::Reference<css::uno::XComponentContext> Local();
    css::uno::Reference<css::frame::XDesktop2> Resolve();

    OfficeSettings settings_;
    css::uno::Reference<css::uno::XComponentContext> local_;
    css::uno::Reference<css::frame::XDesktop2> desktop_;
};

}  // namespace automation::calc
