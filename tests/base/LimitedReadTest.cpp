// Streams read up to a limit: whatever a pipe brings, the bytes held never pass the limit, and a
// regular file handed over as a descriptor is measured before it is read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <string>
#include <thread>

#include "base/LimitedRead.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::base {
namespace {

constexpr std::size_t MB = std::size_t{1} << 20;

// Bytes no two neighbouring blocks share, so that a block lost or repeated shows.
std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i / 7 + i / 1000) % 26);
    return bytes;
}

struct StreamRow {
    const char* name;
    std::size_t size;
    std::size_t limit;
    bool nonBlocking;
};

class ReadStreamBytesUpToTest : public ::testing::TestWithParam<StreamRow> {};

// A stream socket stands for the pipe: it is no regular file, and a writer whose reader has
// stopped gets an error rather than SIGPIPE.
TEST_P(ReadStreamBytesUpToTest, KeepsAStreamUpToTheLimitAndNothingOfALongerOne) {
    const StreamRow& row = GetParam();
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    if (row.nonBlocking) fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    const std::string sent = pattern(row.size);
    std::thread writer([&] {
        for (std::size_t at = 0; at < sent.size();) {
            const ssize_t n = send(ends[1], sent.data() + at, sent.size() - at, MSG_NOSIGNAL);
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        shutdown(ends[1], SHUT_WR);
    });
    const LimitedRead read = ReadStreamBytesUpTo(ends[0], row.limit);
    close(ends[0]);
    writer.join();
    close(ends[1]);
    const bool fits = row.size <= row.limit;
    EXPECT_EQ(read.tooLarge, !fits);
    ASSERT_EQ(read.bytes.has_value(), fits);
    if (fits) {
        EXPECT_TRUE(*read.bytes == sent) << "read " << read.bytes->size() << " of " << sent.size() << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadStreamBytesUpToTest,
                         ::testing::Values(StreamRow{"Empty", 0, 10, false},
                                           StreamRow{"ShorterThanTheLimit", 1000, 2000, false},
                                           StreamRow{"ManyBlocksUpToTheLimit", 3 * MB + 5, 3 * MB + 5, false},
                                           StreamRow{"OneByteOverTheLimit", 3 * MB + 6, 3 * MB + 5, false},
                                           StreamRow{"FarOverTheLimit", 8 * MB, MB, false},
                                           StreamRow{"NonBlockingIsWaitedFor", 2 * MB, 4 * MB, true},
                                           StreamRow{"NonBlockingOverTheLimit", 2 * MB, MB, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class ReadStreamFileTest : public support::ScratchFolderTest {};

TEST_F(ReadStreamFileTest, AFileGivenAsADescriptorIsReadFromWhereItStands) {
    support::WriteBytes(PathOf("doc"), "skip0123456789");
    const int fd = open(PathOf("doc").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(lseek(fd, 4, SEEK_SET), 4);
    const LimitedRead read = ReadStreamBytesUpTo(fd, 10);
    close(fd);
    EXPECT_EQ(read.bytes, "0123456789");
    EXPECT_FALSE(read.tooLarge);
}

// A sparse file of 2 GB: were its bytes read, the test would take seconds and the memory the
// limit is there to spare.
TEST_F(ReadStreamFileTest, AHugeFileGivenAsADescriptorIsRefusedByItsSize) {
    const int fd = open(PathOf("huge").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, off_t{2048} * off_t{MB}), 0);
    const LimitedRead read = ReadStreamBytesUpTo(fd, MB);
    close(fd);
    EXPECT_TRUE(read.tooLarge);
    EXPECT_FALSE(read.bytes);
}

}  // namespace
}  // namespace zelmora::base
