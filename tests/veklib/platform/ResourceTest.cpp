/*
 * Checks how a Resource finds, loads and reports its bytes, with files and packs written to a test
 * folder. A test that needs files registers folders and packs, writes them and calls
 * StartApplication, then constructs a Resource, whose constructor does the search and the load.
 * Results are read back through Bytes or the stream getters, and messages through captured stderr.
 * The global switches are read when a resource loads, so a change applies to the next Resource
 * made.
 */
#include "veklib/platform/Resource.h"

#include "support/ResourceFixture.h"
#include "veklib/platform/OSHelpers.h"
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Bytes(const Resource& resource)
{
    auto* data = static_cast<const char*>(const_cast<Resource&>(resource).GetData());
    return data ? std::string(data, resource.GetSize()) : "<none>";
}

// A resource addressed by both a number and a name, which loading alone never makes.
class NamedAndNumbered : public Resource {
public:
    // The base gets no bytes, and the body then fills in both keys before it calls Load. That
    // order matters, because Load picks what to search for from m_number and m_name. The name has
    // to fit in m_name, since strcpy checks no length.
    NamedAndNumbered(u32 type, u32 number, const char* name, ResourceManager* manager)
        : Resource(type, 0u, nullptr, 0, manager)
    {
        m_number = number;
        std::strcpy(m_name, name);
        Load(manager, kResourceInMemory);
    }
};

class ResourceTest : public ResourceFixture {
protected:
    // Resource folder "res" and pack folder "packs", with "a.prf" and "b.prf" registered.
    void Register()
    {
        // Registering comes before StartApplication, and the files may be written between the two.
        // A registered pack may also be absent: several tests write only a.prf.
        ResourceManager::AddResourceFolder(Folder("res").c_str());
        ResourceManager::AddPrfFolder(Folder("packs").c_str());
        ResourceManager::AddPrfName("a.prf");
        ResourceManager::AddPrfName("b.prf");
    }

    // The Resource lives only inside this call, so its bytes are copied into a string before it
    // goes. A new one is made each time and so meets the switches as they stand now.
    std::string Load(const char* type, u32 number, ResourceManager* manager = nullptr)
    {
        Resource resource(Type(type), number, manager ? manager : Manager(), kResourceInMemory);
        return Bytes(resource);
    }
};

TEST_F(ResourceTest, LooseFileNamesAndFolders)
{
    ResourceManager::AddResourceFolder((Folder("res") + "\\\\").c_str());  // doubled ends collapse
    m_folder.Write("res/1234.TEX", "plain");
    m_folder.Write("res/faces/1234.TEX", "faces");
    m_folder.Write("res/optional/77.WAV", "optional");
    m_folder.Write("res/faces/optional/78.CDS", "faces optional");
    m_folder.Write("res/5.SONG", "song");
    StartApplication();

    // The type has four characters, and its trailing space is dropped from the file extension:
    // "TEX " with 1234 is read from 1234.TEX.
    EXPECT_EQ(Load("TEX ", 1234), "plain");
    EXPECT_EQ(Load("WAV ", 77), "optional");
    EXPECT_EQ(Load("SONG", 5), "song");
    EXPECT_EQ(Load("tex", 1234), "plain");  // packed from a string, upper-cased
    // A manager made with a sub-folder name looks in faces and in faces/optional. It does not fall
    // back to res/optional, which is why 77.WAV is not found through it.
    ResourceManager faces("faces");
    EXPECT_EQ(Load("TEX ", 1234, &faces), "faces");
    EXPECT_EQ(Load("CDS ", 78, &faces), "faces optional");
    EXPECT_EQ(Load("WAV ", 77, &faces), "<none>");

    // With the data in the program folder there is no optional folder to look in.
    dataInProgramFolder = true;
    EXPECT_EQ(Load("WAV ", 77), "<none>");
    EXPECT_EQ(Load("TEX ", 1234), "plain");
}

TEST_F(ResourceTest, SearchOrder)
{
    Register();
    m_folder.Write("res/1.TEX", "loose one");
    WritePack("packs/a.prf", {{"TEX ", 1, "a one"}, {"TEX ", 2, "a two"}, {"TEX ", 3, "a three"}});
    WritePack("packs/b.prf", {{"TEX ", 2, "b two"}});
    StartApplication();
    // With a pack not opened, the cases below would fail for a reason that has nothing to do with
    // order, so the test stops here.
    ASSERT_EQ(Manager()->GetPrfCount(), 2);

    struct Case {
        bool prfsOnly;
        u32 number;
        const char* expected;
    };
    // Number 2 is in both packs and has no loose file, so it shows the order of the packs. Number
    // 1 is loose and in a.prf, so it shows what the switch changes.
    const Case cases[] = {
        {false, 1, "loose one"},  // a loose file beats a pack
        {false, 2, "b two"},      // the last pack opened is searched first
        {false, 3, "a three"},
        {true, 1, "a one"},       // packs only: the loose file is ignored
        {true, 2, "b two"},
        {false, 4, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + (c.prfsOnly ? " in packs only" : ""));
        resourceSwitches.lookInPrfsOnly = c.prfsOnly;
        EXPECT_EQ(Load("TEX ", c.number), c.expected);
    }
}

TEST_F(ResourceTest, StreamsFromLooseFilesAndPacks)
{
    Register();
    m_folder.Write("res/9.WAV", "loose stream");
    WritePack("packs/a.prf", {{"WAV ", 10, "packed stream", "named"}});
    StartApplication();

    // A stream resource opens the file but holds no bytes: GetData is null, while the size is
    // still known, 12 for "loose stream". The opened loose file belongs to the resource.
    Resource loose(Type("WAV "), 9, Manager(), kResourceStream);
    ASSERT_NE(loose.GetStreamFile(), nullptr);
    EXPECT_TRUE(loose.OwnsStreamFile());
    EXPECT_EQ(loose.GetStreamOffset(), 0u);
    EXPECT_EQ(loose.GetStreamLength(), 12u);
    EXPECT_EQ(loose.GetSize(), 12u);
    EXPECT_EQ(loose.GetData(), nullptr);

    // The file of a packed stream is not the resource's own, so a reader must not count on its
    // position. It seeks to the stream offset, here 24 + 6 = 30, and reads no more than the stream
    // length.
    Resource packed(Type("WAV "), 10, Manager(), kResourceStream);
    ASSERT_NE(packed.GetStreamFile(), nullptr);
    EXPECT_FALSE(packed.OwnsStreamFile());
    EXPECT_EQ(packed.GetStreamOffset(), 24u + 6);  // after "named" and its zero byte
    EXPECT_EQ(packed.GetStreamLength(), 13u);
    char buffer[13];
    ASSERT_EQ(std::fseek(packed.GetStreamFile(), packed.GetStreamOffset(), SEEK_SET), 0);
    ASSERT_EQ(std::fread(buffer, 1, 13, packed.GetStreamFile()), 13u);
    EXPECT_EQ(std::string(buffer, 13), "packed stream");

    Resource missing(Type("WAV "), 11, Manager(), kResourceStream);
    EXPECT_EQ(missing.GetStreamFile(), nullptr);
}

TEST_F(ResourceTest, NamedResources)
{
    Register();
    m_folder.Write("res/abc.TEX", "by name");
    m_folder.Write("res/7.TEX", "by number");
    m_folder.Write("res/faces/abc.FONT", "sub-folder name");
    WritePack("packs/a.prf", {{"TEX ", 8, "packed eight"}});
    StartApplication();

    Resource named(Type("TEX "), "abc", Manager(), kResourceInMemory);
    EXPECT_EQ(Bytes(named), "by name");
    NamedAndNumbered both(Type("TEX "), 7, "abc", Manager());
    EXPECT_EQ(Bytes(both), "by name");  // a name wins over a number
    NamedAndNumbered packedNumber(Type("TEX "), 8, "nowhere", Manager());
    EXPECT_EQ(Bytes(packedNumber), "<none>");  // and is never looked for in packs
    ResourceManager faces("faces");
    Resource font(Type("FONT"), "abc", &faces, kResourceInMemory);
    EXPECT_EQ(Bytes(font), "sub-folder name");
    // The case of a name counts: "ABC" does not find abc.TEX.
    Resource wrongCase(Type("TEX "), "ABC", Manager(), kResourceInMemory);
    EXPECT_EQ(Bytes(wrongCase), "<none>");

    resourceSwitches.lookInPrfsOnly = true;
    ::testing::internal::CaptureStderr();
    // Loading happens in the constructor, so the capture has to start before this line. The first
    // message has no line break, so the two run together in the expected text.
    Resource prfsOnly(Type("TEX "), "abc", Manager(), kResourceInMemory);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Cannot Find Resource abc.TEX  while looking in Prfs only!"
              "Resource abc.TEX  failed to load!\r\n");
    EXPECT_EQ(Bytes(prfsOnly), "<none>");
}

TEST_F(ResourceTest, FailureAndSearchReports)
{
    Register();
    m_folder.Write("res/1.TEX", "loose");
    WritePack("packs/a.prf", {{"TEX ", 2, "packed"}});
    StartApplication();
    const std::string pack = m_folder.File("packs/a.prf");
    // The log joins the folder and a loose file's name with a backslash.
    const std::string loose = Folder("res") + "\\1.TEX";

    struct Case {
        const char* type;
        u32 number;
        i32 mode;
        bool listing;
        std::string log;
    };
    // The double spaces belong there: the type's own trailing space is followed by one from the
    // message. With listing off only failures are reported, and a missing CMP stays silent. With
    // listing on, a packed resource first reports that the loose file was not found. Loads into
    // memory say "loaded", streams say "found".
    const Case cases[] = {
        {"TEX ", 1234, kResourceInMemory, false, "Resource 1234.TEX  failed to load!\r\n"},
        {"TEX ", 1234, kResourceStream, false, "Resource 1234.TEX  failed to load!\r\n"},
        {"CMP ", 1234, kResourceInMemory, false, ""},
        {"TEX ", 1, kResourceInMemory, false, ""},
        {"TEX ", 1, kResourceInMemory, true, "Resource " + loose + " loaded.  \r\n"},
        {"TEX ", 1, kResourceStream, true, "Resource " + loose + " found.  \r\n"},
        {"TEX ", 2, kResourceInMemory, true,
         "Resource 2.TEX  not found!  Resource 2.TEX  loaded from " + pack + "\r\n"},
        {"TEX ", 2, kResourceStream, true,
         "Resource 2.TEX  not found!  Resource 2.TEX  found in " + pack + "\r\n"},
        {"TEX ", 3, kResourceInMemory, true,
         "Resource 3.TEX  not found!  Resource 3.TEX  not found in .prf!\r\n"},
        {"CMP ", 3, kResourceInMemory, true,
         "Resource 3.CMP  not found!  Resource 3.CMP  not found in .prf!\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + std::to_string(c.number) + (c.listing ? " listed" : ""));
        resourceSwitches.listResources = c.listing;
        ::testing::internal::CaptureStderr();
        Resource resource(Type(c.type), c.number, Manager(), c.mode);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.log);
    }
    resourceSwitches.listResources = true;
    ::testing::internal::CaptureStderr();
    const char bytes[] = "made";
    // A resource made from given bytes is reported by number alone, without its type. Size 4
    // leaves out the zero byte of the literal.
    Resource made(Type("FNTS"), 42, bytes, 4, Manager());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Resource 42 created.  \r\n");
    EXPECT_EQ(Bytes(made), "made");
}

TEST_F(ResourceTest, MissingResourceHasNoDataAndLocking)
{
    StartApplication();
    // The observer is a lambda without captures, so it can reach the counter only if that is
    // static. A static keeps its value when the test is repeated in one run, hence the reset.
    static int asserts;
    asserts = 0;
    SetAssertObserver([](const char* expression, const char*, int) {
        if (!std::strcmp(expression, "data"))
            ++asserts;
    });
    ::testing::internal::CaptureStderr();
    Resource missing(Type("TEX "), 5, Manager(), kResourceInMemory);
    EXPECT_EQ(missing.GetData(), nullptr);
    EXPECT_EQ(missing.Lock(), nullptr);
    ::testing::internal::GetCapturedStderr();
    // Lock on a resource without data asserts but still returns null. The count covers just the
    // asserts whose expression text is "data".
    EXPECT_EQ(asserts, 1);
    SetAssertObserver(nullptr);

    const char bytes[] = "abc";
    Resource given(Type("PAL "), 6, bytes, 3, nullptr);
    EXPECT_EQ(given.GetManager(), Manager());  // null stands for the main manager
    EXPECT_EQ(given.Lock(), given.GetData());
    given.Unlock();
    given.Unlock();  // never below 0

    // A type given as five letters does not fit the four characters of a type and gives type 0.
    Resource badType("WAVES", 6, Manager(), kResourceInMemory);
    EXPECT_EQ(badType.GetType(), 0u);
    EXPECT_EQ(badType.GetManager(), nullptr);  // never loaded
    // A name of 300 characters is refused as a whole, not cut to fit, so the name stays empty.
    Resource tooLong(Type("TEX "), std::string(300, 'n').c_str(), Manager(), kResourceInMemory);
    EXPECT_STREQ(tooLong.GetName(), "");
}

TEST_F(ResourceTest, UserDataSlots)
{
    const char bytes[] = "x";
    Resource resource(Type("PAL "), 1, bytes, 1, nullptr);
    char caller[] = "caller's";
    // Slot numbers out of range are refused by the return value, and reading one gives null.
    EXPECT_FALSE(resource.SetUserData(5, caller, false, 0, false, false));
    EXPECT_FALSE(resource.SetUserData(-1, caller, false, 0, false, false));
    EXPECT_FALSE(resource.SetUserData(0, caller, true, 0, true, false));  // a copy needs a size
    EXPECT_EQ(resource.GetUserData(9), nullptr);

    // Without a copy the slot holds the caller's own pointer, so the block must stay alive while
    // the slot is in use.
    EXPECT_TRUE(resource.SetUserData(0, caller, false, 0, false, false));
    EXPECT_EQ(resource.GetUserData(0), caller);
    // Size 9 is the eight characters of "caller's" plus the zero byte, without which the string
    // comparison below would run past the copy.
    EXPECT_TRUE(resource.SetUserData(1, caller, true, 9, true, false));
    void* copy = resource.GetUserData(1);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, caller);
    EXPECT_STREQ(static_cast<char*>(copy), "caller's");
    // Replacing a block that is freed when cleared frees it (the sanitizer sees a leak otherwise).
    EXPECT_TRUE(resource.SetUserData(1, caller, true, 9, true, false));
    EXPECT_TRUE(resource.ClearUserData(0));
    EXPECT_FALSE(resource.ClearUserData(0));
    EXPECT_EQ(resource.GetUserData(0), nullptr);
    resource.FreeUserData(2);  // empty: nothing happens
    // The new array is handed over, not copied, so size 0 is accepted here.
    EXPECT_TRUE(resource.SetUserData(3, new u8[4], false, 0, true, true));
    // Slots 1 and 3 are freed with the resource.
}

}  // namespace
