/*
 * Passes calls to the connected phone, if there is one, and brings its replies back. A reply is
 * not delivered at once but posted to the main loop, which then looks up the receivers by node
 * name.
 */
#include "engine/platform/phone.h"

#include "engine/core/log.h"
#include "engine/platform/main_loop.h"
#include "engine/scene/component_index.h"

namespace {

IPhone* connected = nullptr;

void Deliver(const std::string& nodeName, const std::string& method, const std::string& text) {
    bool heard = false;
    for (Component* component : ComponentIndex::Matching<IPhoneReceiver>(Include::ActiveOnly)) {
        if (component->GetNode().Name() != nodeName) continue;
        heard = true;
        dynamic_cast<IPhoneReceiver&>(*component).OnPhoneMessage(method, text);
    }
    // Logs the method but leaves out the text of the reply.
    if (!heard) Log::Warning("Nobody at {0} takes the phone's reply {1}", nodeName, method);
}

}  // namespace

void Phone::Connect(IPhone* phone) {
    connected = phone;
}

bool Phone::IsConnected() {
    return connected != nullptr;
}

PhoneValue Phone::Call(std::string_view method, const PhoneArguments& arguments) {
    return connected ? connected->Call(method, arguments) : PhoneValue();
}

bool Phone::HasClass(std::string_view name) {
    return connected && connected->HasClass(name);
}

void Phone::Reply(std::string nodeName, std::string method, std::string text) {
    // The strings are captured by copy, since the parameters are gone when the call runs.
    MainLoop::Post({Owner::Process(), [=] { Deliver(nodeName, method, text); }});
}
