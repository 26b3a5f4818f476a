/*
 * Puts scripted failures in front of the studio's client. Each call first throws if its kind is in
 * the throwing set; reads and writes of a cancelled id are then answered from here, and the others
 * go on to StudioCloud. The dependency check is answered from a field, and opening is merely
 * counted.
 */
#include "support/fakes/fake_cloud.h"

#include <stdexcept>

namespace pennaro {

void FakeCloud::CheckDependencies(Callback onDone)
{
    ThrowIfScripted(Call::checkDependencies);
    Deliver(dependencies, std::move(onDone));
}

void FakeCloud::OpenDatabase()
{
    ThrowIfScripted(Call::openDatabase);
    // Not reached when the call throws, so a failed opening is not counted.
    ++timesOpened;
}

void FakeCloud::Read(const std::string& collection, const std::string& id, Callback onDone)
{
    ThrowIfScripted(Call::read);
    if (cancelled.contains(id))
        Deliver({.status = CloudResult::Status::cancelled}, std::move(onDone));
    else
        StudioCloud::Read(collection, id, std::move(onDone));
}

void FakeCloud::Write(const std::string& collection, const std::string& id, std::string json, Callback onDone)
{
    ThrowIfScripted(Call::write);
    if (cancelled.contains(id))
        Deliver({.status = CloudResult::Status::cancelled}, std::move(onDone));
    else
        StudioCloud::Write(collection, id, std::move(json), std::move(onDone));
}

void FakeCloud::ThrowIfScripted(Call call) const
{
    if (throwing.contains(call))
        throw std::runtime_error("The cloud is broken");
}

void FakeCloud::Deliver(CloudResult result, Callback onDone)
{
    // Both are captured by copy, because the parameters are gone by the time the queue runs.
    later.Post([result, onDone] { onDone(result); });
}

} // namespace pennaro
