// Face records, face files and the catalogue of saved faces.
#include "shell/FaceData.h"
#include "shell/FaceFiles.h"
#include "shell/FaceSettings.h"
#include "base/MessageTexts.h"
#include "support/TempFolder.h"
#include "support/TestApplication.h"
#include "veklib/platform/IniFile.h"
#include "veklib/platform/Paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Gives every feature its own piece and offsets, so that two swapped entries show up in a
// comparison. Feature 2 gets piece 1002007, x offset -4 and y offset -2; the negative values also
// show whether the signed bytes survive.
FaceData SampleFace()
{
    FaceData face{};
    for (i32 f = 0; f < NUM_FACIAL_FEATURES; ++f) {
        face.piece[f] = 1000000 + 1000 * f + 7;
        face.xOffset[f] = static_cast<i8>(f - 6);
        face.yOffset[f] = static_cast<i8>(-f);
    }
    // Glasses are feature 11, the last one; their piece is replaced after the loop so that the
    // record also carries a negative piece number.
    face.piece[GLASSES] = -1;
    face.skinCel = 3;
    // The reserved bytes differ from one another and the middle one is zero, so a writer that
    // clears them or stops at a zero is noticed.
    face.reserved[0] = 0xA5;
    face.reserved[1] = 0x00;
    face.reserved[2] = 0x7F;
    return face;
}

// The length is passed explicitly because the record contains zero bytes, at which a plain C
// string would end.
std::string Bytes(const FaceData& face)
{
    u8 bytes[FACE_DATA_SIZE];
    StoreFaceData(face, bytes);
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// The face folder is a process-wide setting, so it is pointed at a new temporary folder for each
// test. The destructor body runs before m_folder is destroyed, so the setting is cleared while the
// folder still exists.
class FaceFolderTest : public ::testing::Test {
protected:
    FaceFolderTest() { SetFaceFolder(m_folder.Path().c_str()); }
    ~FaceFolderTest() override { SetFaceFolder(""); }

    TempFolder m_folder;
};

}  // namespace

TEST(FaceDataTest, StoredLayoutIsLittleEndianAtTheFixedOffsets)
{
    const std::string bytes = Bytes(SampleFace());
    // 12 pieces of 4 bytes, the skin cel, 12 x offsets, 12 y offsets and 3 reserved bytes: 48 + 1
    // + 12 + 12 + 3 = 76.
    ASSERT_EQ(bytes.size(), 76u);
    const auto at = [&](size_t i) { return static_cast<u8>(bytes[i]); };
    // piece[0] = 1000007 = 0x000F4247
    EXPECT_EQ(at(0), 0x47);
    EXPECT_EQ(at(1), 0x42);
    EXPECT_EQ(at(2), 0x0F);
    EXPECT_EQ(at(3), 0x00);
    // piece[11] = -1
    for (size_t i = 44; i < 48; ++i)
        EXPECT_EQ(at(i), 0xFF);
    EXPECT_EQ(at(48), 3);           // skin cel
    EXPECT_EQ(at(49), 0xFA);        // xOffset[0] = -6
    EXPECT_EQ(at(49 + 11), 5);      // xOffset[11]
    EXPECT_EQ(at(61), 0);           // yOffset[0]
    EXPECT_EQ(at(61 + 11), 0xF5);   // yOffset[11] = -11
    EXPECT_EQ(at(73), 0xA5);        // reserved, as they were
    EXPECT_EQ(at(74), 0x00);
    EXPECT_EQ(at(75), 0x7F);
}

TEST_F(FaceFolderTest, RoundTripKeepsEveryByteIncludingTheReservedOnes)
{
    const FaceData face = SampleFace();
    ASSERT_TRUE(WriteFaceFile("Ann.fac", face));
    EXPECT_EQ(m_folder.Read("Ann.fac"), Bytes(face));

    FaceData back{};
    ASSERT_TRUE(ReadFaceFile("Ann.fac", back));
    EXPECT_EQ(std::memcmp(&back, &face, sizeof face), 0);
    ASSERT_TRUE(WriteFaceFile("Ann.fac", back));
    EXPECT_EQ(m_folder.Read("Ann.fac"), Bytes(face));
}

TEST_F(FaceFolderTest, OnlyFilesOfExactlySeventySixBytesAreListed)
{
    m_folder.Write("a.fac", Bytes(SampleFace()));
    m_folder.Write("b.fac", std::string(75, '\x01'));
    m_folder.Write("c.fac", std::string(77, '\x01'));
    m_folder.Write("d.txt", Bytes(SampleFace()));
    FaceSettings faces;
    ASSERT_EQ(faces.GetNumFaces(), 1);
    EXPECT_STREQ(faces.GetFaceName(0), "a.fac");
    FaceData data{};
    faces.GetFaceData(0, data);
    EXPECT_EQ(data.piece[HEAD], SampleFace().piece[HEAD]);
}

TEST_F(FaceFolderTest, ListingAnswersWhetherAnyFaceFileWasFound)
{
    FaceSettings faces;
    EXPECT_FALSE(faces.LoadFaces());
    m_folder.Write("short.fac", std::string(10, '\0'));
    // True although nothing is listed: the answer counts the file that was found, while the list
    // leaves it out for its 10 bytes.
    EXPECT_TRUE(faces.LoadFaces());
    EXPECT_EQ(faces.GetNumFaces(), 0);

    SetFaceFolder(m_folder.File("missing").c_str());
    EXPECT_FALSE(faces.LoadFaces());
    EXPECT_EQ(faces.GetNumFaces(), 0);
}

TEST_F(FaceFolderTest, NamesWithAFolderPartOrDotDotAreRefused)
{
    // A face file one level up, and one in a sub-folder, both real files.
    SetFaceFolder(m_folder.File("faces").c_str());
    // With the face folder set to faces, ../up.fac and sub/x.fac lead to files that really exist,
    // so their refusal has to come from the check of the name.
    m_folder.Write("faces/sub/x.fac", Bytes(SampleFace()));
    m_folder.Write("up.fac", Bytes(SampleFace()));
    // Both kinds of slash are refused, and so are two dots inside a name. The last name has 24
    // letters and 4 characters of extension, 28 in all, one more than the 27 accepted below.
    const char* refused[] = {"../up.fac", "sub/x.fac", "..\\up.fac", "sub\\x.fac", "..", "a..b.fac", "",
                             "abcdefghijklmnopqrstuvwx.fac"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(IsValidFaceFileName(name));
        EXPECT_FALSE(FaceFileExists(name));
        FaceData data = SampleFace();
        // 9 differs from the 3 stored in the files, so a read that touched the record before
        // refusing would show.
        data.skinCel = 9;
        EXPECT_FALSE(ReadFaceFile(name, data));
        EXPECT_EQ(data.skinCel, 9);
        EXPECT_FALSE(WriteFaceFile(name, data));
        EXPECT_FALSE(DeleteFaceFile(name));
        FaceSettings faces;
        // An invalid name is not even listed, unlike a valid name whose file is missing, which
        // gets an entry with an empty record.
        faces.AddFaceFromFile(name);
        EXPECT_EQ(faces.GetNumFaces(), 0);
    }
    EXPECT_TRUE(m_folder.Exists("up.fac"));
    EXPECT_TRUE(m_folder.Exists("faces/sub/x.fac"));
    EXPECT_TRUE(IsValidFaceFileName("Ann Marie 2.fac"));
    EXPECT_TRUE(IsValidFaceFileName("abcdefghijklmnopqrstuvw.fac"));  // 27 characters fit
}

TEST_F(FaceFolderTest, NamesTooLongForThePlayerRecordAreNotListed)
{
    m_folder.Write("abcdefghijklmnopqrstuvwx.fac", Bytes(SampleFace()));
    m_folder.Write("ok.fac", Bytes(SampleFace()));
    FaceSettings faces;
    ASSERT_EQ(faces.GetNumFaces(), 1);
    EXPECT_STREQ(faces.GetFaceName(0), "ok.fac");
}

TEST_F(FaceFolderTest, TheCatalogueIsCaseSensitiveButOpeningAFileFoldsCase)
{
    m_folder.Write("Ann.fac", Bytes(SampleFace()));
    FaceSettings faces;
    EXPECT_EQ(faces.FindFace("Ann.fac"), 0);
    EXPECT_EQ(faces.FindFace("ann.fac"), -1);
    EXPECT_FALSE(faces.HasFace("ANN.FAC"));

    // A player record made on a file system that ignored case still finds its face.
    EXPECT_TRUE(FaceFileExists("ann.fac"));
    FaceData data{};
    EXPECT_TRUE(ReadFaceFile("ann.fac", data));
    EXPECT_EQ(data.skinCel, 3);
}

TEST_F(FaceFolderTest, DeletingNeverTakesAFileThatDiffersOnlyInCase)
{
    m_folder.Write("Ann.fac", Bytes(SampleFace()));
    // This needs a file system on which the two names are two files. Since opening a file folds
    // case, deletion has to match the exact name or it could take the wrong one of the pair.
    m_folder.Write("ann.fac", Bytes(SampleFace()));
    FaceSettings faces;
    ASSERT_EQ(faces.GetNumFaces(), 2);
    faces.DeleteFace("Ann.fac");
    EXPECT_FALSE(m_folder.Exists("Ann.fac"));
    EXPECT_TRUE(m_folder.Exists("ann.fac"));
    ASSERT_EQ(faces.GetNumFaces(), 1);
    EXPECT_STREQ(faces.GetFaceName(0), "ann.fac");

    // Deleting again, after the file is gone: the entry goes, nothing else does.
    faces.AddFaceFromFile("Ann.fac");
    // The file Ann.fac is gone, but its name is valid and so it is listed again; deleting it must
    // then not fall back on ann.fac.
    ASSERT_EQ(faces.GetNumFaces(), 2);
    faces.DeleteFace("Ann.fac");
    EXPECT_EQ(faces.GetNumFaces(), 1);
    EXPECT_TRUE(m_folder.Exists("ann.fac"));
    faces.DeleteFace("Bob.fac");
    EXPECT_EQ(faces.GetNumFaces(), 1);
}

TEST_F(FaceFolderTest, AddingAListedNameRefreshesItsRecordInPlace)
{
    m_folder.Write("a.fac", Bytes(SampleFace()));
    m_folder.Write("b.fac", Bytes(SampleFace()));
    FaceSettings faces;
    ASSERT_EQ(faces.GetNumFaces(), 2);
    const i32 index = faces.FindFace("b.fac");

    FaceData changed = SampleFace();
    changed.piece[NOSE] = 4242;
    ASSERT_TRUE(WriteFaceFile("b.fac", changed));
    faces.AddFaceFromFile("b.fac");
    EXPECT_EQ(faces.GetNumFaces(), 2);
    EXPECT_EQ(faces.FindFace("b.fac"), index);
    FaceData data{};
    faces.GetFaceData(index, data);
    EXPECT_EQ(data.piece[NOSE], 4242);

    // A new name is appended; one whose file cannot be read is listed with an empty record.
    faces.AddFaceFromFile("new.fac");
    ASSERT_EQ(faces.GetNumFaces(), 3);
    EXPECT_EQ(faces.FindFace("new.fac"), 2);
    // data still holds the record of b.fac here, so the zeros below show that the empty record was
    // really copied over it.
    faces.GetFaceData(2, data);
    EXPECT_EQ(data.piece[HEAD], 0);
    EXPECT_EQ(data.skinCel, 0);
}

TEST_F(FaceFolderTest, LoadFaceNeedsTheListedNameAndItsFile)
{
    m_folder.Write("a.fac", Bytes(SampleFace()));
    FaceSettings faces;
    FaceData data{};
    ASSERT_TRUE(faces.LoadFace("a.fac", data));
    EXPECT_EQ(data.piece[MOUTH], SampleFace().piece[MOUTH]);

    // The listed record is answered, not the file's current bytes.
    FaceData changed = SampleFace();
    changed.piece[MOUTH] = 1;
    ASSERT_TRUE(WriteFaceFile("a.fac", changed));
    ASSERT_TRUE(faces.LoadFace("a.fac", data));
    EXPECT_EQ(data.piece[MOUTH], SampleFace().piece[MOUTH]);

    // Removing the file without telling the catalogue leaves the entry listed, so LoadFace fails
    // for want of the file alone.
    std::remove(m_folder.File("a.fac").c_str());
    EXPECT_FALSE(faces.LoadFace("a.fac", data));
    EXPECT_TRUE(faces.HasFace("a.fac"));
    EXPECT_FALSE(faces.LoadFace("b.fac", data));
}

TEST_F(FaceFolderTest, ADamagedFileIsRefusedAndLeavesTheRecord)
{
    m_folder.Write("short.fac", Bytes(SampleFace()).substr(0, 75));
    m_folder.Write("long.fac", Bytes(SampleFace()) + "x");
    for (const char* name : {"short.fac", "long.fac", "none.fac"}) {
        SCOPED_TRACE(name);
        FaceData data{};
        // A read that got as far as the record would put 3 in the skin cel and 1000007 in the
        // first piece.
        data.skinCel = 2;
        EXPECT_FALSE(ReadFaceFile(name, data));
        EXPECT_EQ(data.skinCel, 2);
        EXPECT_EQ(data.piece[0], 0);
    }
}

TEST(FaceMakerPathTest, TheFolderIsInTheUsersFolderUnlessTheSettingNamesAnother)
{
    TempFolder home;
    // The user's data folder is moved into the temporary folder, so that the result does not
    // depend on the account running the test.
    ScopedEnv data("XDG_DATA_HOME", home.Path().c_str());
    home.Write("strings.txt", "FACE_FOLDER 500090 faces\n");
    ASSERT_TRUE(LoadStringsFromFile(home.File("strings.txt").c_str()));
    home.Write("settings.ini", "[Settings]\n");
    {
        TestApplication app(new IniFile(home.File("settings.ini").c_str(), "Settings"));
        ReadFaceMakerPath();
        EXPECT_EQ(std::string(GetFaceFolder()), GetUserFolder() + "faces");
    }
    // An absolute path is taken as it is, less its trailing slash.
    home.Write("settings.ini", "[Settings]\nFaceMakerPath=" + home.File("elsewhere/") + "\n");
    {
        TestApplication app(new IniFile(home.File("settings.ini").c_str(), "Settings"));
        ReadFaceMakerPath();
        EXPECT_EQ(std::string(GetFaceFolder()), home.File("elsewhere"));
    }
    // A relative setting is placed under the user's folder, as the default name is, and may
    // contain a space.
    home.Write("settings.ini", "[Settings]\nFaceMakerPath=my faces\n");
    {
        TestApplication app(new IniFile(home.File("settings.ini").c_str(), "Settings"));
        ReadFaceMakerPath();
        EXPECT_EQ(std::string(GetFaceFolder()), GetUserFolder() + "my faces");
    }
    // This test has no fixture, so it must itself put back the loaded strings and the folder,
    // which would outlive it.
    FreeStrings();
    SetFaceFolder("");
}
