/*
 * Drives ImagesData from request to widget, with shipped assets, stored files and HTTP answers
 * supplied by the fixture. Each of these sources holds a picture of its own width, so the width
 * that a slot shows tells which source answered. A test asks through a slot, lets Play run the
 * queued work, then reads widths, spinners and the requests that were made. Requests share one
 * queue, so several tests depend on the order in which the slots ask.
 */
#include "data/content/content_documents.h"
#include "data/fire_store_data.h"
#include "data/pictures/images_data.h"
#include "engine/scene/process_host.h"
#include "engine/widgets/image.h"
#include "support/platform_stage.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

/// The tests tell pictures apart by their widths.
std::string Png(int width)
{
    // The picture is one pixel high, so the pixel vector needs exactly as many entries as the
    // width.
    return EncodePng({width, 1, std::vector<std::uint32_t>(static_cast<std::size_t>(width), 0xff336699)});
}

LevelRef LevelShowing(const std::vector<std::string>& names)
{
    auto level = std::make_shared<LevelProgress>();
    for (const std::string& name : names)
        level->levels.push_back(std::make_shared<QuestionProgress>(QuestionProgress{.imageName = name}));
    return level;
}

// The references own nothing, so image must not be used once its node is destroyed.
struct Slot {
    Image& image;
    Node& spinner;

    void Ask(std::string name) const
    {
        // Clearing the old sprite first keeps a width from an earlier request from passing for the
        // result of this one.
        spinner.Show();
        image.SetSprite(nullptr);
        ImagesData::GetImage(std::move(name), image, spinner);
    }

    /// 0 while it is empty.
    float Width() const { return image.CurrentSprite() ? image.CurrentSprite()->Size().x : 0; }
};

class QuestionPictures : public testing::Test, public PlatformStage {
protected:
    QuestionPictures()
    {
        platform.files.CreateFolder(data.Path() + "/SaveFiles");
        stage.assets.Write("Images/shipped.png", Png(1));
        data.Write("SaveFiles/stored", Png(2));
        platform.http.Answer("images/hosted", {200, Png(3)});
        platform.http.Answer("images/junk", {200, "<html>"});
        platform.http.Hang("images/slow");
    }

    Slot MakeSlot() { return {*stage.Build("<Image/>").Get<Image>(), stage.Build("<Image/>")}; }
    std::size_t Downloads() const { return platform.http.RequestsTo("images/").size(); }

    // Members are built after the bases and before the constructor body, so the stage that
    // MakeSlot needs is ready by now.
    Slot first = MakeSlot();
    Slot second = MakeSlot();
};

TEST_F(QuestionPictures, ComeFromTheCheapestSourceAndThenAtOnceFromMemory)
{
    for (const auto& [name, width] : {std::pair("shipped.jpg", 1), {"stored", 2}, {"hosted.png", 3}}) {
        first.Ask(name);
        Play();
        // This request gets no Play of its own, so only a picture already in memory can fill the
        // slot.
        second.Ask(name);
        EXPECT_EQ(first.Width(), width);
        EXPECT_EQ(second.Width(), width);
        EXPECT_FALSE(first.spinner.IsActive() || second.spinner.IsActive());
    }
    // Of the three names only the hosted one went to the network, and its repeat did not.
    EXPECT_EQ(Downloads(), 1u);
    EXPECT_TRUE(data.Read("SaveFiles/hosted.png").starts_with("\xff\xd8")) << "kept as JPEG whatever its name";
}

TEST_F(QuestionPictures, AFailureLeavesTheSpinnerAndTheQueueGoesOn)
{
    for (const char* name : {"absent", "junk", "slow"}) {
        first.Ask(name);
        second.Ask("shipped");
        Play(6);
        EXPECT_TRUE(first.spinner.IsActive()) << name;
        EXPECT_EQ(second.Width(), 1) << name;
    }
    // A body that is no picture must stay off the disk, where a later request would find it as a
    // stored file.
    EXPECT_EQ(data.Read("SaveFiles/junk"), "");
}

TEST_F(QuestionPictures, UnsafeNamesAndAddressesAreNeverFetched)
{
    const std::vector<std::string> names{
        "../hosted", "a\\b", "..", "", "%2e%2e", "game_data.json", "Game_Data_new.json", "firestore_data.json.damaged"};
    for (const std::string& name : names) {
        first.Ask(name);
        Play();
    }
    ImagesData::DownLoadImagesBackground(*LevelShowing(names));
    Play();
    // The address changes last, so the names above are refused for themselves and this harmless
    // name only for its address.
    FireStoreData::Instance().imageBaseUrl = "file:///etc/";
    first.Ask("passwd");
    Play();

    EXPECT_TRUE(platform.http.requests.empty());
}

TEST_F(QuestionPictures, AReplacedRequestCostsNoLoading)
{
    first.Ask("stored");
    // The first slot's request is ahead, so this one is still waiting when the next line replaces
    // it.
    second.Ask("hosted");
    second.Ask("shipped");
    Play();

    EXPECT_EQ(second.Width(), 1);
    EXPECT_EQ(Downloads(), 0u);
}

TEST_F(QuestionPictures, AWidgetThatGoesAwayDoesNotHoldUpTheQueue)
{
    first.Ask("slow");
    second.Ask("shipped");
    Play();
    EXPECT_EQ(second.Width(), 0);

    first.image.node.Destroy();
    Play();
    EXPECT_EQ(second.Width(), 1);
}

TEST_F(QuestionPictures, ARequestThatOutlivesAClearFinishesOnlyItself)
{
    const Slot third = MakeSlot();
    first.Ask("hosted");
    ImagesData::ClearImagesList();
    second.Ask("slow");
    third.Ask("shipped");

    Play();
    EXPECT_EQ(first.Width(), 3);
    // If the finished request for hosted also released the new queue, third would be served while
    // slow is still pending.
    EXPECT_EQ(third.Width(), 0);
    Play(6);
    EXPECT_EQ(third.Width(), 1);
}

TEST_F(QuestionPictures, ARequestThatOutlivesAClearNeverOverwritesANewerPicture)
{
    first.Ask("hosted");
    ImagesData::ClearImagesList();
    first.Ask("shipped");
    Play();

    EXPECT_EQ(first.Width(), 1);
}

TEST_F(QuestionPictures, ThePurgeSparesResourcesAndLevelThumbnails)
{
    ContentDocuments::AddDatabaseRecord().levelProgresses = {LevelShowing({"hosted", "stored"})};
    for (const char* name : {"shipped", "hosted", "stored"}) {
        first.Ask(name);
        Play();
    }
    ProcessHost().StartTask(ImagesData::DeleteSprites());
    Play();

    // The level names both hosted and stored, but only its first picture stays in memory. No Play
    // follows the request, so 0 means that the sprite was dropped.
    for (const auto& [name, widthAtOnce] : {std::pair("shipped", 1), {"hosted", 3}, {"stored", 0}}) {
        first.Ask(name);
        EXPECT_EQ(first.Width(), widthAtOnce) << name;
    }
}

TEST_F(QuestionPictures, APrefetchStoresSoundPicturesAsTheyCameAndOnlyOnce)
{
    const LevelRef level = LevelShowing({"shipped", "stored", "junk", "hosted"});
    for (int round = 0; round < 2; ++round) {
        ImagesData::DownLoadImagesBackground(*level);
        Play();
    }

    // A prefetch keeps the downloaded bytes, while a download through GetImage is kept as JPEG.
    EXPECT_EQ(data.Read("SaveFiles/hosted"), Png(3));
    EXPECT_EQ(data.Read("SaveFiles/junk"), "");
    EXPECT_EQ(platform.http.RequestsTo("hosted").size(), 1u);
}

} // namespace
} // namespace pennaro
