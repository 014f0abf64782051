/*
 * Checks the list of temporary files the advertising has written: names are added one at a time,
 * and a single call then empties the listed files inside a given folder. The tests use a real
 * temporary folder and cover repeated names, a full list and a file that cannot be emptied.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "ads/BufferRegistry.h"

namespace zelmora::ads {
namespace {

using testing::ProgramFolder;

TEST(BufferRegistry, EmptiesTheRegisteredFilesWithoutDeletingThem) {
    ProgramFolder program;
    program.Write("Publ/TMP/Buffer(1).Html", "page");
    program.Write("Publ/TMP/Buffer(1)Img(-2).png", "picture");
    program.Write("Publ/TMP/Buffer(2).Html", "not registered");
    BufferRegistry registry;
    registry.BufferIncluir("Publ/TMP/Buffer(1).Html");
    registry.BufferIncluir("Publ/TMP/Buffer(1)Img(-2).png");
    // The same name again is stored as a further entry, so three are expected below; emptying the
    // file twice does no harm.
    registry.BufferIncluir("Publ/TMP/Buffer(1).Html");
    registry.BufferExcluir(PublFolder(program.Path()));
    EXPECT_EQ(program.Read("Publ/TMP/Buffer(1).Html"), "");
    EXPECT_EQ(program.Read("Publ/TMP/Buffer(1)Img(-2).png"), "");
    EXPECT_EQ(program.Read("Publ/TMP/Buffer(2).Html"), "not registered");
    EXPECT_EQ(registry.Entries().size(), 3u);
}

TEST(BufferRegistry, KeepsAtMostAThousandEntries) {
    ProgramFolder program;
    BufferRegistry registry;
    // Because repeated names are not merged, one name is enough to fill the list to its capacity.
    for (int i = 0; i < 1000; ++i) registry.BufferIncluir("Publ/TMP/Buffer(1).Html");
    program.Write("Publ/TMP/Late.png", "late");
    registry.BufferIncluir("Publ/TMP/Late.png");
    registry.BufferExcluir(PublFolder(program.Path()));
    EXPECT_EQ(registry.Entries().size(), BufferRegistry::kCapacity);
    // The name that came after the list was full was dropped without an error, so its file keeps
    // its contents.
    EXPECT_EQ(program.Read("Publ/TMP/Late.png"), "late");
}

TEST(BufferRegistry, MarksAnEntryThatCannotBeEmptiedAndGoesOn) {
    ProgramFolder program;
    program.Write("Publ/TMP/Buffer(2).Html", "page");
    // A folder under the entry's name cannot be opened for writing, which makes the first entry
    // fail.
    std::filesystem::create_directories(program.Path() / "Publ/TMP/Buffer(1).Html");
    BufferRegistry registry;
    registry.BufferIncluir("Publ/TMP/Buffer(1).Html");
    registry.BufferIncluir("Publ/TMP/Buffer(2).Html");
    registry.BufferExcluir(PublFolder(program.Path()));
    // The failed entry is overwritten by the error mark, while an emptied one keeps its name.
    EXPECT_EQ(registry.Entries()[0], kBufferAddressError);
    EXPECT_EQ(registry.Entries()[1], "Publ/TMP/Buffer(2).Html");
    EXPECT_EQ(program.Read("Publ/TMP/Buffer(2).Html"), "");
}

}  // namespace
}  // namespace zelmora::ads
