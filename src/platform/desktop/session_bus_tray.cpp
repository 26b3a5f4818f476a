/*
 * Shows notifications by calling the desktop's notification service over a private D-Bus
 * connection, opened at the first Show. Show sends without waiting and keeps the pending call.
 * Clear later reads the replies that have arrived, takes the notification ids out of them and asks
 * the service to close those. The smart pointers here pair each libdbus object with the release it
 * needs.
 */
#include "platform/desktop/session_bus_tray.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <optional>
#include <utility>

namespace pennaro {
namespace {

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

/// Left to find the bus itself, the library would launch one where there is none.
std::string SessionBusAddress()
{
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return address;
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    // With XDG_RUNTIME_DIR set to /run/user/1000 this gives unix:path=/run/user/1000/bus.
    return runtimeFolder ? fmt::format("unix:path={}/bus", runtimeFolder) : "";
}

Message NewCall(const char* method)
{
    constexpr const char* kService = "org.freedesktop.Notifications";
    return {dbus_message_new_method_call(kService, "/org/freedesktop/Notifications", kService, method),
            dbus_message_unref};
}

void AppendText(DBusMessageIter& arguments, std::string_view text)
{
    // The library aborts on anything that is not UTF-8.
    const std::string valid = ToUtf8(ToCharacters(text));
    // The library wants the address of a pointer to the characters, hence the named variable. It
    // copies the text, so the string may go when this returns.
    const char* characters = valid.c_str();
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &characters);
}

// Even an array with no elements must be opened and closed to be present in the message, and the
// signature has to be spelled out because no element shows its type.
void AppendEmptyArray(DBusMessageIter& arguments, const char* elementSignature)
{
    DBusMessageIter elements;
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, elementSignature, &elements);
    dbus_message_iter_close_container(&arguments, &elements);
}

// The arguments must go in exactly the order and types that Notify declares, susssasa{sv}i:
// application name, id to replace, icon, title, body, actions, hints, time-out. A time-out of -1
// leaves it to the service how long the notification stays.
Message NotifyCall(std::string_view title, std::string_view body)
{
    constexpr dbus_uint32_t kReplacesNone = 0;
    constexpr dbus_int32_t kDefaultTimeout = -1;

    Message call = NewCall("Notify");
    DBusMessageIter arguments;
    dbus_message_iter_init_append(call.get(), &arguments);
    AppendText(arguments, "Pennaro");
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &kReplacesNone);
    AppendText(arguments, "applications-games");
    AppendText(arguments, title);
    AppendText(arguments, body);
    AppendEmptyArray(arguments, "s");    // actions
    AppendEmptyArray(arguments, "{sv}"); // hints
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &kDefaultTimeout);
    return call;
}

Message CloseCall(dbus_uint32_t id)
{
    Message call = NewCall("CloseNotification");
    dbus_message_append_args(call.get(), DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
    // Nothing reads an answer to this call, so the service is told to send none.
    dbus_message_set_no_reply(call.get(), true);
    return call;
}

// None when the reply has not come, or when it holds no id, as with an error reply. The completion
// check must come first, since a reply can be stolen only from a completed call. Stealing hands
// over ownership, so the message is released here.
std::optional<dbus_uint32_t> NotificationIdOf(DBusPendingCall* call)
{
    if (!dbus_pending_call_get_completed(call))
        return std::nullopt;
    const Message reply(dbus_pending_call_steal_reply(call), dbus_message_unref);
    dbus_uint32_t id = 0;
    if (reply && dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID))
        return id;
    return std::nullopt;
}

// A time-out of 0 moves whatever bytes are ready without blocking. Dispatching then matches the
// messages read to their pending calls; until that is done the calls do not count as completed.
void TakeInReplies(DBusConnection* bus)
{
    dbus_connection_read_write(bus, 0);
    while (dbus_connection_dispatch(bus) == DBUS_DISPATCH_DATA_REMAINS) {
    }
}

} // namespace

// A private connection must be closed before its last reference is dropped; the library does not
// close it by itself.
void SessionBusTray::Release::operator()(DBusConnection* connection) const
{
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
}

void SessionBusTray::Release::operator()(DBusPendingCall* call) const
{
    dbus_pending_call_cancel(call);
    dbus_pending_call_unref(call);
}

void SessionBusTray::Show(const std::string& title, const std::string& body)
{
    if (!Connect()) {
        Log::Info("No notification service to show \"{}\"", title);
        return;
    }
    // Stays null when the connection is already down, and then there is nothing to remember. The
    // infinite time-out keeps the library from completing the call with an error of its own before
    // the service answers.
    DBusPendingCall* call = nullptr;
    dbus_connection_send_with_reply(bus.get(), NotifyCall(title, body).get(), &call, DBUS_TIMEOUT_INFINITE);
    if (call)
        shown.emplace_back(call);
    dbus_connection_flush(bus.get());
}

void SessionBusTray::Clear()
{
    // Besides saving work, this guards the bus pointer: a call is added only after Connect has
    // succeeded, so a list with something in it means that bus is set.
    if (shown.empty())
        return;
    TakeInReplies(bus.get());
    // The exchange leaves the list empty at once, and the calls taken from it are released when
    // the loop ends, so no notification is closed twice.
    for (const auto& call : std::exchange(shown, {}))
        if (const auto id = NotificationIdOf(call.get()))
            dbus_connection_send(bus.get(), CloseCall(*id).get(), nullptr);
    dbus_connection_flush(bus.get());
}

bool SessionBusTray::Connect()
{
    if (bus)
        return true;
    if (const std::string address = SessionBusAddress(); !address.empty())
        bus.reset(dbus_connection_open_private(address.c_str(), nullptr));
    // The bus accepts no other call from a connection that has not registered. Failure resets the
    // pointer, so the next Show tries afresh.
    if (bus && !dbus_bus_register(bus.get(), nullptr))
        bus.reset();
    return bus != nullptr;
}

} // namespace pennaro
