/*
 * Drives the resource cache with loose files and packs written to a test folder, and checks what
 * it keeps, shares, drops and reports. SetUp registers the folders, then a test writes its files
 * and adds pack names, and only then starts the application, which opens the packs. A request by
 * type and number or by name leads to a cached node, whose use count rises with each request and
 * falls with each release. A purge takes nodes with a count of zero, so tests bring the counts
 * into place before they purge.
 */
#include "veklib/platform/ResourceManager.h"

#include "base/MemoryAllocator.h"
#include "support/ResourceFixture.h"
#include "veklib/platform/List.h"
#include "base/Assert.h"
#include "veklib/platform/Resource.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/TexTestData.h"

#include <gtest/gtest.h>
#include "support/SoundTestSupport.h"
#include "veklib/platform/Song.h"
#include "veklib/platform/Sound.h"
using soundtest::Bytes;

#include <cstring>
#include <string>

namespace {

class ResourceManagerTest : public ResourceFixture {
protected:
    void SetUp() override
    {
        ResourceManager::AddResourceFolder(Folder("res").c_str());
        ResourceManager::AddPrfFolder(Folder("packs").c_str());
    }

    // A result of -1 means that the resource has no node, which keeps it apart from 0, a resource
    // that is cached but held by nobody.
    i32 UseCount(Resource* resource) const
    {
        ResourceNode* node = Manager()->FindNodeOf(resource);
        return node ? node->m_iUseCount : -1;
    }

    // Static because the assert observer is a lambda without captures and cannot reach a member of
    // the test object.
    static int s_asserts;
};
int ResourceManagerTest::s_asserts = 0;

TEST_F(ResourceManagerTest, UseCountsAndPurgeAtRoomSwitch)
{
    // Large against the small allocations around it, so a fall in bytesInUse can be put down to
    // this data.
    const std::string big(200000, 'b');
    m_folder.Write("res/7.CDS", big);
    m_folder.Write("res/8.PAL", big);
    StartApplication();
    ResourceManager* manager = Manager();

    Resource* first = manager->GetResource(Type("CDS "), 7);
    // The second request shares the first object and only raises its count, so it takes two
    // releases before a purge can remove the track.
    Resource* second = manager->GetResource(Type("CDS "), 7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(UseCount(first), 2);
    EXPECT_EQ(first->GetSize(), big.size());
    Resource* palette = manager->GetResource(Type("PAL "), 8);
    manager->ReleaseResource(palette);
    // A count of 0 and not -1: releasing deletes nothing, and the palette waits in the cache for a
    // purge.
    EXPECT_EQ(UseCount(palette), 0);

    manager->ReleaseResource(first);
    EXPECT_EQ(UseCount(first), 1);
    i64 before = bytesInUse;
    application->PurgeResources(0);
    // The held track stays; the palette nobody holds is gone, and its bytes with it.
    EXPECT_EQ(manager->FindNode(Type("CDS "), 7), manager->FindNodeOf(first));
    EXPECT_EQ(manager->FindNode(Type("PAL "), 8), nullptr);
    // An upper bound and not an exact value, since more than the file's bytes may be freed with
    // the node.
    EXPECT_LE(bytesInUse, before - static_cast<i64>(big.size()));

    manager->ReleaseResource(first);
    before = bytesInUse;
    application->PurgeResources(0);
    EXPECT_EQ(manager->GetNodeCount(), 0);
    EXPECT_LE(bytesInUse, before - static_cast<i64>(big.size()));
}

TEST_F(ResourceManagerTest, ReleasingAndFreeing)
{
    m_folder.Write("res/1.FONT", "one");
    StartApplication();
    ResourceManager* manager = Manager();
    Resource* one = manager->GetResource(Type("FONT"), 1);
    manager->ReleaseResource(one);
    // The count is already 0 here and stays there, so one release too many does not make it
    // negative.
    manager->ReleaseResource(one);
    EXPECT_EQ(UseCount(one), 0);

    const char bytes[] = "elsewhere";
    // This object lives on the stack and is never added to the cache, so the manager must not
    // delete it. The 9 leaves out the ending zero.
    Resource outside(Type("TEX "), 2, bytes, 9, manager);
    ::testing::internal::CaptureStderr();
    manager->ReleaseResource(&outside);
    manager->ReleaseResource(nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Freeing an invalid resource!\nFreeing an invalid resource!\n");
    EXPECT_EQ(manager->GetNodeCount(), 1);
    manager->FreeResource(&outside);  // not cached: left alone
    EXPECT_EQ(manager->GetNodeCount(), 1);

    // A resource made in memory joins the cache and is found like a loaded one.
    auto* made = new Resource(Type("FNTS"), 3, bytes, 9, manager);
    // The cache takes the object over: the test never deletes it, and FreeResource below ends its
    // life. Adding counts as the first use, so the next request makes it 2.
    manager->AddResource(made);
    manager->AddResource(nullptr);
    EXPECT_EQ(manager->GetResource(Type("FNTS"), 3), made);
    EXPECT_EQ(UseCount(made), 2);
    manager->FreeResource(made);  // whatever the use count
    EXPECT_EQ(manager->FindNode(Type("FNTS"), 3), nullptr);
    EXPECT_EQ(manager->GetNodeCount(), 1);
}

TEST_F(ResourceManagerTest, MissingResourcesAreCachedEmpty)
{
    StartApplication();
    ResourceManager* manager = Manager();
    ::testing::internal::CaptureStderr();
    Resource* missing = manager->GetResource(Type("TEX "), 99);
    Resource* again = manager->GetResource(Type("TEX "), 99);
    // Two requests give a single report, because the second is answered from the cache without
    // another attempt to load.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Resource 99.TEX  failed to load!\r\n");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing, again);
    EXPECT_EQ(missing->GetData(), nullptr);
    // A type name of more than four letters is refused and adds no use. "tex" is accepted as "TEX
    // ", so the count ends at 3: two requests by type and one by name.
    EXPECT_EQ(manager->GetResourceByTypeName("TOOLONG", 99), nullptr);
    EXPECT_EQ(manager->GetResourceByTypeName("tex", 99), missing);
    EXPECT_EQ(UseCount(missing), 3);
}

TEST_F(ResourceManagerTest, NamedResourcesAreCachedByName)
{
    m_folder.Write("res/felt.FNTF", "felt");
    StartApplication();
    ResourceManager* manager = Manager();
    Resource* felt = manager->GetNamedResource(Type("FNTF"), "felt");
    // Built from pointer and size, so the check does not depend on a zero after the data.
    EXPECT_EQ(std::string(static_cast<char*>(felt->GetData()), felt->GetSize()), "felt");
    EXPECT_EQ(manager->GetNamedResource(Type("FNTF"), "felt"), felt);
    ::testing::internal::CaptureStderr();
    Resource* other = manager->GetNamedResource(Type("FNTF"), "Felt");  // names match exactly
    ::testing::internal::GetCapturedStderr();
    // A name that finds no file gets an empty resource of its own, neither null nor the one whose
    // name differs only in case.
    EXPECT_NE(other, felt);
    EXPECT_EQ(other->GetData(), nullptr);
    EXPECT_EQ(manager->FindNamedNode(Type("FNTF"), "felt"), manager->FindNodeOf(felt));
}

TEST_F(ResourceManagerTest, PreloadKeepsUntilTheNextPurge)
{
    m_folder.Write("res/5.PAL", "five");
    StartApplication();
    ResourceManager* manager = Manager();
    manager->Preload(Type("PAL "), 5);
    ResourceNode* node = manager->FindNode(Type("PAL "), 5);
    ASSERT_NE(node, nullptr);
    // Preload fetches without holding, so the count is 0 and a purge may take the node. The
    // request and release below go to 1 and back, which leaves it just as open to the purge.
    EXPECT_EQ(node->m_iUseCount, 0);
    Resource* kept = manager->GetResource(Type("PAL "), 5);
    EXPECT_EQ(UseCount(kept), 1);
    manager->ReleaseResource(kept);
    application->PurgeResources(0);
    EXPECT_EQ(manager->FindNode(Type("PAL "), 5), nullptr);
}

TEST_F(ResourceManagerTest, PurgeWithALimitStopsOnceBelowIt)
{
    const std::string big(300000, 'x');
    for (int i = 1; i <= 3; ++i)
        m_folder.Write("res/" + std::to_string(i) + ".PAL", big);
    StartApplication();
    ResourceManager* manager = Manager();
    for (u32 i = 1; i <= 3; ++i)
        manager->Preload(Type("PAL "), i);

    // Room for everything but about half of one palette: the oldest goes, the others stay.
    i64 limit = bytesInUse - static_cast<i64>(big.size() / 2);
    ::testing::internal::CaptureStderr();
    // The limit lies 150,000 bytes below the current use and one palette holds 300,000, so
    // deleting the first one loaded is enough and the purge stops there.
    manager->Purge(limit);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Purging a resource.\n");
    EXPECT_EQ(manager->FindNode(Type("PAL "), 1), nullptr);
    EXPECT_NE(manager->FindNode(Type("PAL "), 2), nullptr);
    EXPECT_LE(bytesInUse, limit);

    // Already below the memory limit: a purge to it deletes nothing.
    resourceMemoryLimit = bytesInUse + 1000000;
    // Here -1 stands for the limit in resourceMemoryLimit, which leaves 1,000,000 bytes to spare.
    // The count of 2 that follows also shows that palette 3 outlived the first purge.
    application->PurgeResources(-1);
    EXPECT_EQ(manager->GetNodeCount(), 2);
    // A purge to 0 says nothing.
    ::testing::internal::CaptureStderr();
    application->PurgeResources(0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(manager->GetNodeCount(), 0);
}

TEST_F(ResourceManagerTest, PurgeReachesEveryManager)
{
    m_folder.Write("res/1.CDS", "main");
    // The pack name serves as a folder name under res, so the same type and number lead each
    // manager to a different file.
    m_folder.Write("res/bob.prf/1.CDS", "bob");
    StartApplication();
    ResourceManager bob("bob.prf");
    // Constructing a manager is enough to enter it in the application's list; no call is needed to
    // register it.
    EXPECT_EQ(application->GetResourceManagers()->Count(), 2);
    Resource* mine = bob.GetResource(Type("CDS "), 1);
    EXPECT_EQ(std::string(static_cast<char*>(mine->GetData()), 3), "bob");
    Manager()->Preload(Type("CDS "), 1);
    // Both nodes must stand at 0 before the purge: this one through its release, the main
    // manager's because it was only preloaded.
    bob.ReleaseResource(mine);
    application->PurgeResources(0);
    EXPECT_EQ(Manager()->GetNodeCount(), 0);
    EXPECT_EQ(bob.GetNodeCount(), 0);
}

TEST_F(ResourceManagerTest, PacksOpenedAndReported)
{
    ResourceManager::AddPrfFolder(Folder("later").c_str());
    ResourceManager::AddPrfName("a.prf");
    ResourceManager::AddPrfName("b.prf");
    ResourceManager::AddPrfName("missing.prf");
    ResourceManager::AddPrfName("");       // ignored
    ResourceManager::AddPrfName(nullptr);  // ignored
    // Resource 1 is in all three sound packs with a different text, so the text that comes back
    // tells which pack answered.
    WritePack("packs/a.prf", {{"PAL ", 1, "first a"}});
    WritePack("packs/b.prf", {{"PAL ", 1, "first b"}});
    WritePack("later/a.prf", {{"PAL ", 1, "later a"}, {"PAL ", 2, "later a two"}});
    m_folder.Write("later/b.prf", "this is no pack at all, only text");
    const std::string packs = m_folder.File("packs/"), later = m_folder.File("later/");

    ::testing::internal::CaptureStderr();
    StartApplication();
    std::string log = ::testing::internal::GetCapturedStderr();
    // The order shows that both names are tried in one folder before the next folder is searched.
    // The name missing.prf is found nowhere and gets no line.
    EXPECT_EQ(log, "Found " + packs + "a.prf\r\nFound " + packs + "b.prf\r\nFound " + later +
                       "a.prf\r\nResource pack " + later +
                       "b.prf is damaged (directory offset outside the file); it is not used.\r\n");
    ResourceManager* manager = Manager();
    ASSERT_EQ(manager->GetPrfCount(), 3);
    // The pack opened last comes first, which makes the list later/a.prf, packs/b.prf,
    // packs/a.prf. A folder added later therefore overrides an earlier one, as the text "later a"
    // confirms.
    EXPECT_EQ(std::string(manager->GetPrf(0)->GetPath()), later + "a.prf");
    EXPECT_EQ(std::string(manager->GetPrf(2)->GetPath()), packs + "a.prf");
    Resource* one = manager->GetResource(Type("PAL "), 1);
    EXPECT_EQ(std::string(static_cast<char*>(one->GetData()), one->GetSize()), "later a");

    // A manager with a pack name opens that one pack in every folder.
    ResourceManager named("b.prf");
    // Both folders hold a b.prf, but the one in later is damaged and does not count.
    EXPECT_EQ(named.GetPrfCount(), 1);
    EXPECT_STREQ(named.GetPackName(), "b.prf");
    EXPECT_EQ(manager->GetPackName(), nullptr);
}

TEST_F(ResourceManagerTest, ImagesBecomeParsedSprites)
{
    textest::Bytes row;
    textest::AddRun(row, kRunOpaque, 3, {1, 2, 3});
    const textest::Bytes tex = textest::MakeSingleCel(3, 2, row);
    WritePack("packs/a.prf", {{"TEX ", 40, std::string(tex.begin(), tex.end())}});
    ResourceManager::AddPrfName("a.prf");
    m_folder.Write("res/cursor.TEX", std::string(tex.begin(), tex.end()));
    m_folder.Write("res/41.TEX", "not an image");
    StartApplication();
    ResourceManager* manager = Manager();

    // The cast gives null unless the manager built a TSprite for the type "TEX ", so it checks the
    // chosen class before the contents are read.
    auto* packed = dynamic_cast<TSprite*>(manager->GetResource(Type("TEX "), 40));
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->GetNumLoops(), 1);
    EXPECT_EQ(packed->GetWidth(0, 0), 3);
    auto* named = dynamic_cast<TSprite*>(manager->GetNamedResource(Type("TEX "), "cursor"));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->GetHeight(0, 0), 2);
    EXPECT_EQ(manager->GetNamedResource(Type("TEX "), "cursor"), named);

    // Damaged data counts as missing, and stays cached like any missing resource.
    ::testing::internal::CaptureStderr();
    auto* damaged = dynamic_cast<TSprite*>(manager->GetResource(Type("TEX "), 41));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Resource 41.TEX  failed to load!\r\n");
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(damaged->GetData(), nullptr);
    // The empty sprite must still answer questions, so callers can ask for its loops without
    // testing the data first.
    EXPECT_EQ(damaged->GetNumLoops(), 0);
    EXPECT_EQ(manager->GetResource(Type("TEX "), 41), damaged);
}

TEST_F(ResourceManagerTest, SoundsTryTheCompressedSoundFirst)
{
    Bytes cmp(32, 0);
    cmp[8] = 4;  // two decoded samples
    cmp.push_back(0x07);
    const auto text = [](const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); };
    m_folder.Write("res/12.CMP", text(cmp));
    // This wave holds 100 samples against two in the compressed sound, so the frame count below
    // tells which file was used.
    m_folder.Write("res/12.WAV", text(soundtest::Wave(1, 22050, 8, Bytes(100, 140))));
    m_folder.Write("res/13.WAV", text(soundtest::Wave(1, 22050, 8, Bytes(50, 140))));
    Bytes song = soundtest::Wave(1, 22050, 8, Bytes(200, 140));
    m_folder.Write("res/14.WAV", text(song));
    StartApplication();
    ResourceManager* manager = Manager();

    auto* both = dynamic_cast<SoundC*>(manager->GetResource(Type("WAV "), 12));
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->GetFrameCount(), 2u);
    EXPECT_EQ(manager->GetResource(Type("WAV "), 12), both);  // found again under "WAV "
    // There is no 13.CMP, so the request falls back to the wave file and its 50 samples.
    auto* wave = dynamic_cast<Sound*>(manager->GetResource(Type("WAV "), 13));
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->GetFrameCount(), 50u);
    ::testing::internal::CaptureStderr();
    // Number 15 has no file of either kind, yet the caller still gets a Sound, only one without
    // data.
    auto* neither = dynamic_cast<Sound*>(manager->GetResource(Type("WAV "), 15));
    ::testing::internal::GetCapturedStderr();
    ASSERT_NE(neither, nullptr);
    EXPECT_EQ(neither->GetData(), nullptr);

    // A song is read from the .WAV file as well but is cached under its own type, with an open
    // stream file in place of a loaded sound.
    auto* streamed = dynamic_cast<Song*>(manager->GetResource(Type("SONG"), 14));
    ASSERT_NE(streamed, nullptr);
    EXPECT_NE(streamed->GetStreamFile(), nullptr);
    EXPECT_EQ(manager->GetResource(Type("SONG"), 14), streamed);
    // The song does not stand in for the sound of the same number.
    EXPECT_NE(dynamic_cast<Sound*>(manager->GetResource(Type("WAV "), 14)), nullptr);
}

TEST_F(ResourceManagerTest, PackReportsFollowTheSwitch)
{
    WritePack("packs/a.prf", {{"TEX ", 1, "a"}});
    ResourceManager::AddPrfName("a.prf");
    ::testing::internal::CaptureStderr();
    // The switch silences the report only; the pack is opened all the same, as the count of 1
    // shows.
    StartApplication("ListPrfsFound=0\n");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Manager()->GetPrfCount(), 1);
}

TEST_F(ResourceManagerTest, FullTablesRefuseWithAnAssertion)
{
    s_asserts = 0;
    // The filter counts only plain failures raised by the resource manager's source, so an
    // assertion from elsewhere cannot make up the expected 3.
    SetAssertObserver([](const char* expression, const char* source, int) {
        if (!std::strcmp(expression, "false") && !std::strcmp(source, "card\\veklib\\platform\\resman"))
            ++s_asserts;
    });
    // SetUp has already put a folder in two of the tables. Emptying them makes entry n land in
    // slot n, and each loop then runs over by exactly one.
    ClearTables();
    for (int i = 0; i < ResourceManager::kMaxPrfNames + 1; ++i)
        ResourceManager::AddPrfName(("p" + std::to_string(i) + ".prf").c_str());
    for (int i = 0; i < ResourceManager::kMaxPrfFolders + 1; ++i)
        ResourceManager::AddPrfFolder(("f" + std::to_string(i)).c_str());
    for (int i = 0; i < ResourceManager::kMaxResourceFolders + 1; ++i)
        ResourceManager::AddResourceFolder(("r" + std::to_string(i)).c_str());
    SetAssertObserver(nullptr);
    EXPECT_EQ(s_asserts, 3);
    // Each name came from a temporary string that was gone after its statement, so the manager has
    // to keep copies. The refused p100.prf left slot 99 as it was.
    EXPECT_STREQ(ResourceManager::GetPrfName(99), "p99.prf");
    EXPECT_EQ(ResourceManager::GetPrfName(100), nullptr);
    EXPECT_STREQ(ResourceManager::GetPrfFolder(199), "f199");
    EXPECT_EQ(ResourceManager::GetResourceFolder(200), nullptr);
    ResourceManager::ClearPrfNames();
    EXPECT_EQ(ResourceManager::GetPrfName(0), nullptr);
}

}  // namespace
