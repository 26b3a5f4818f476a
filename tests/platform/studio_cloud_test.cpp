/*
 * Checks how the studio's HTTP answers become cloud results, with a fake that replies when polled.
 */
#include "platform/desktop/studio_cloud.h"

#include "support/fakes/fake_http.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

TEST(StudioCloud, AMissingDocumentIsAnEmptyReadButAFailedWrite)
{
    FakeHttp http;
    CallQueue later;
    StudioCloud cloud(http, later);
    // The other two addresses get no prepared answer, so the fake's own reply must count as an
    // empty document when reading and as a failure when writing.
    http.Answer("documents/General/broken", {.status = 500, .body = "{}"});
    CloudResult missing, broken, written;

    cloud.Read("General", "missing", [&](CloudResult result) { missing = result; });
    cloud.Read("General", "broken", [&](CloudResult result) { broken = result; });
    cloud.Write("Nowhere", "1", "{}", [&](CloudResult result) { written = result; });
    http.Poll(0);

    EXPECT_EQ(missing.status, CloudResult::Status::completed);
    EXPECT_EQ(missing.content, "");
    EXPECT_EQ(broken.status, CloudResult::Status::failed);
    EXPECT_EQ(written.status, CloudResult::Status::failed);
}

} // namespace
} // namespace pennaro
