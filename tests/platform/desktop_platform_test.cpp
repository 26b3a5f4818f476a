/*
 * Runs the whole desktop platform on a temporary folder, next to a stage that holds the engine.
 * Time is passed in small steps that poll the platform and then draw a frame, so videos and share
 * sheets play out without real waiting. Callbacks append words to one list, and the tests compare
 * that list to check both what happened and in which order. Outside programs and system folders
 * are replaced through environment variables, and files that cannot be written are made by putting
 * a folder, a pipe or a device in their place.
 */
#include "platform/desktop/desktop_platform.h"

#include "app/game_types.h"
#include "engine/input/input_router.h"
#include "engine/scene/scene_stack.h"
#include "engine/scene/screen.h"
#include "support/stage.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

namespace pennaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Sets an environment variable for as long as it lives.
class Variable {
public:
    // getenv returns null for an unset variable, from which no string can be built, so that case
    // is remembered as an empty string.
    Variable(const char* name, const std::string& value) : name(name), before(getenv(name) ? getenv(name) : "")
    {
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { setenv(name, before.c_str(), 1); }

private:
    // Kept as a pointer, so the name must outlive the object, as a literal does.
    const char* name;
    std::string before;
};

class DesktopPlatformTest : public testing::Test {
protected:
    DesktopPlatformTest() { AddGameTypes(); }

    // Names the same folder at each call, so a platform built again finds the files of the one
    // before.
    DesktopOptions Options() const { return {.dataFolder = data.Path(), .appVersion = "1.31.0"}; }

    void Wait(float seconds)
    {
        // Half a second is about 25 frames of 0.02; float rounding may add one.
        for (constexpr float kFrame = 0.02f; seconds > 0; seconds -= kFrame) {
            platform->Poll(kFrame);
            stage.Frame(kFrame);
        }
    }

    void TapOnOverlay(std::string_view name)
    {
        // Find's result is used unchecked, so the named element must already be on the overlay.
        // Pointer events are in screen pixels, hence the conversion from canvas units.
        const Vec2 centre = stage.engine.Scenes().Overlay().Find(name)->CanvasPosition();
        const Vec2 pixel = stage.engine.Display().CanvasToScreen().Apply(centre);
        stage.engine.Input().Post(PointerDown{pixel});
        stage.engine.Input().Post(PointerUp{pixel});
        Wait(0.5f);
    }

    void StartVideo()
    {
        platform->Ads().Load(AdFormat::rewarded, "unit", [this](std::unique_ptr<Ad> ad) {
            // Connected before Show, so the closing cannot be missed. The Ad itself is destroyed
            // when this callback returns, and the video has to go on without it.
            ad->Events().closed.Connect(listener, [this] { heard.push_back("closed"); });
            ad->Show([this] { heard.push_back("reward"); });
        });
    }

    void OpenShareSheet()
    {
        const Picture picture{2, 1, {0xFFFF0000, 0xFF0000FF}};
        platform->Sharing().Share(
            {"Which flag is this?", "https://www.pennaro.example/", picture},
            [this](auto result) { heard.push_back(result == ShareResult::shared ? "shared" : "not shared"); });
        Wait(0.5f);
    }

    TemporaryFolder data;
    // Optional, so that a test can end the platform and start it again. It stands after data
    // because Options() reads the folder's path.
    std::optional<DesktopPlatform> platform{Options()};
    Stage stage;
    Object listener;
    std::vector<std::string> heard;
};

TEST_F(DesktopPlatformTest, OneGameAtATimeUsesAFolderAndKeepsItsDeviceId)
{
    const std::string id = platform->Machine().Info().uniqueId;
    EXPECT_THAT([this] { DesktopPlatform second(Options()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));

    // emplace destroys the old platform before it builds the new one; otherwise this would fail as
    // the second one above does.
    platform.emplace(Options());
    EXPECT_EQ(platform->Machine().Info().uniqueId, id);

    // Four characters are no valid id, so a new one of the usual length must take their place.
    data.Write("device_id", "torn");
    platform.emplace(Options());
    EXPECT_EQ(platform->Machine().Info().uniqueId.size(), id.size());
}

// Opening a pipe for reading normally blocks until someone writes to it, so code that opened these
// names like plain files would hang here.
TEST_F(DesktopPlatformTest, APipeInPlaceOfAFileIsPassedOverWithoutWaiting)
{
    platform.reset();
    for (const char* name : {"device_id", "notifications.bin", "analytics.jsonl"}) {
        // mkfifo fails if the name is taken, while remove accepts a name that does not exist.
        std::filesystem::remove(data.Path() + "/" + name);
        ASSERT_EQ(mkfifo((data.Path() + "/" + name).c_str(), 0600), 0);
    }

    platform.emplace(Options());
    platform->Events().SetCollectionEnabled(true);
    platform->Events().LogEvent("level_start", {});
    platform->Notifications().Start({});

    EXPECT_EQ(platform->Machine().Info().uniqueId.size(), 32u);
    EXPECT_THAT([this] { platform->Files().Read(data.Path() + "/device_id"); },
                testing::ThrowsMessage<IoError>(HasSubstr("not a regular file")));
    EXPECT_TRUE(stage.log.Contains("not a regular file"));
}

TEST_F(DesktopPlatformTest, FileFailuresAreReportedAndLeaveNothingBehind)
{
    FileSystem& files = platform->Files();
    EXPECT_THAT([&] { files.Write("/dev/full", "save"); },
                testing::ThrowsMessage<IoError>(HasSubstr("not a regular file")));

    const std::string folder = data.Path() + "/pictures";
    // A folder under the target's name makes the second write fail, and creating it also creates
    // the parent folder.
    files.CreateFolder(folder + "/taken.png");
    for (const std::string name : {"free.png", "taken.png"})
        files.WriteAsync(folder + "/" + name, "pixels", [this, name](const std::exception&) { heard.push_back(name); });
    // The writes finish in the background, and their failures are heard through Poll.
    while (platform->IsBusy())
        platform->Poll(0);

    EXPECT_THAT(heard, ElementsAre("taken.png"));
    EXPECT_EQ(data.Read("pictures/free.png"), "pixels");
    // The two entries are the written file and the folder taken.png; a temporary file left behind
    // would be a third.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder)), 2);
}

TEST_F(DesktopPlatformTest, AReadWithABoundStopsThereEvenInAFileThatNeverEnds)
{
    FileSystem& files = platform->Files();
    // The system reports this file's size as zero, so a reader relying on the size would return
    // nothing. It accepts reads in multiples of eight bytes only, and 100000 is 12500 times eight.
    EXPECT_EQ(files.ReadAtMost("/proc/self/pagemap", 100000).size(), 100000u);
    data.Write("short", "abc");
    EXPECT_EQ(files.ReadAtMost(data.Path() + "/short", 100000), "abc");
}

TEST_F(DesktopPlatformTest, ReportsAreKeptOnlyWhileCollectingAndRotate)
{
    platform->Events().LogEvent("too_early", {});
    platform->Crashes().Log("too early");
    platform->Events().SetCollectionEnabled(true);
    platform->Crashes().SetCollectionEnabled(true);
    // The byte 0xFF is not valid UTF-8 and comes out as the replacement character. The line break
    // is written as an escape, which keeps the record on one line.
    platform->Events().LogEvent("rate_us", {{"count", "5"}, {"answer", "\xFF\n"}});
    platform->Crashes().SetCustomKey("app_version", "1.31.0");
    platform->Crashes().Report(std::runtime_error("oops"));

    EXPECT_EQ(data.Read("analytics.jsonl"), R"({"event":"rate_us","parameters":{"count":"5","answer":"�\n"}})"
                                            "\n");
    EXPECT_EQ(data.Read("crashes.jsonl"), R"({"exception":"oops","keys":{"app_version":"1.31.0"}})"
                                          "\n");

    // The long name pushes the file past its full size, so the next event moves it to
    // analytics.jsonl.1 and begins a new one.
    platform->Events().LogEvent(std::string(JsonLines::kFullSize, 'x'), {});
    platform->Events().LogEvent("fresh", {});
    EXPECT_EQ(data.Read("analytics.jsonl"), "{\"event\":\"fresh\",\"parameters\":{}}\n");
    EXPECT_GT(data.Read("analytics.jsonl.1").size(), JsonLines::kFullSize);
}

TEST_F(DesktopPlatformTest, OnlyWebAddressesReachTheBrowserAndNoShellReadsThem)
{
    data.Write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"${0%/*}/opened\"\n");
    std::filesystem::permissions(data.Path() + "/xdg-open", std::filesystem::perms::owner_all);
    const Variable path("PATH", data.Path());

    for (const char* url :
         {"file:///etc/passwd", "--help", "https://a.example/$(id); x", "https://www.pennaro.example/privacy"})
        platform->Machine().OpenUrl(url);
    // The opener runs as a separate process, so the test waits for two lines. Their order is not
    // fixed, which is why the checks below look for parts of the text.
    while (std::ranges::count(data.Read("opened"), '\n') < 2)
        std::this_thread::yield();

    EXPECT_THAT(data.Read("opened"), HasSubstr("https://a.example/$(id); x\n"));
    EXPECT_THAT(data.Read("opened"), HasSubstr("/pages/privacy.html\n"));
    EXPECT_TRUE(stage.log.Contains("Cannot open file:///etc/passwd"));
    EXPECT_TRUE(stage.log.Contains("Cannot open --help"));
}

TEST_F(DesktopPlatformTest, AnAppIsInstalledWhenItHasADesktopEntry)
{
    data.Write("applications/com.pennaro.other.desktop", "");
    const Variable folders("XDG_DATA_DIRS", "/nowhere:" + data.Path());

    EXPECT_TRUE(platform->Machine().IsAppInstalled("com.pennaro.other"));
    EXPECT_FALSE(platform->Machine().IsAppInstalled("com.pennaro.missing"));
    // Pasted into a path, this name would lead back to the existing entry, so names with path
    // parts must be refused.
    EXPECT_FALSE(platform->Machine().IsAppInstalled("../applications/com.pennaro.other"));
}

TEST_F(DesktopPlatformTest, TheVideoCoversTheGameAndPaysOnlyWhenWatchedToTheEnd)
{
    StartVideo();
    // Long enough for the close button to work, too short for the reward.
    Wait(1.5f);
    EXPECT_TRUE(stage.engine.IsInBackground());
    TapOnOverlay("close");
    EXPECT_THAT(heard, ElementsAre("closed"));

    StartVideo();
    Wait(3.5f);
    EXPECT_THAT(heard, ElementsAre("closed", "reward", "closed"));
    EXPECT_FALSE(stage.engine.IsInBackground());
    EXPECT_FALSE(platform->IsBusy());
}

TEST_F(DesktopPlatformTest, OnlyAConfirmedShareThatWorkedCounts)
{
    OpenShareSheet();
    EXPECT_TRUE(stage.engine.IsInBackground());
    stage.engine.Input().Post(Key::back);
    Wait(0.5f);
    EXPECT_EQ(data.Read("Image.png"), "");

    OpenShareSheet();
    TapOnOverlay("confirm");
    EXPECT_TRUE(DecodePicture(data.Read("Image.png")));

    // With a folder in the picture's place the save fails, so a confirmed share still counts as
    // not shared.
    platform->Files().Delete(data.Path() + "/Image.png");
    platform->Files().CreateFolder(data.Path() + "/Image.png");
    OpenShareSheet();
    TapOnOverlay("confirm");

    EXPECT_THAT(heard, ElementsAre("not shared", "shared", "not shared"));
    EXPECT_FALSE(stage.engine.IsInBackground());
}

} // namespace
} // namespace pennaro
