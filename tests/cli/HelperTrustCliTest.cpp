// The tool starts its PDF helper only from a file no other user could have put there: a copy of
// the tool in a folder others may write never runs the helper planted beside it, for any
// command the helper serves, and says why in the user's language.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::cli::test {
namespace {

namespace fs = std::filesystem;
using fs::perms;

// Serves as both the user and the group id in chown; the test that uses it runs as root, so the id
// only has to differ from root's.
constexpr uid_t nobody = 65534;
constexpr const char* Helper = "zelmora-sqrt-cli-pdf";
// The helper is expected in the same folder as the tool under test; the control copies it and the
// link test points at it.
const fs::path RealHelper = fs::path(ZELMORA_CLI).parent_path() / Helper;

// Each test builds a folder with a copy of the tool, changes one thing about the folder or the
// helper, runs the copy through Tool, and then checks the status, the files left and the exact
// error text.
class HelperTrustCliTest : public ::testing::Test {
protected:
    // A copy of the tool in folder, made for the test.
    static fs::path CopyOfTool(const fs::path& folder) {
        fs::create_directories(folder);
        // copy_file throws when the target exists, so a test can fill a folder only once.
        fs::copy_file(ZELMORA_CLI, folder / "zelmora-sqrt-cli");
        return folder;
    }

    // A copy of the tool in folder, with a helper beside it that leaves a marker if it runs.
    fs::path CopyOfToolWithPlantedHelper(const fs::path& folder) {
        // Goes first because it creates the folder the script is written into.
        CopyOfTool(folder);
        // The marker has a relative name, so it lands in the folder the script is run from. Tool
        // changes to work_ before it starts the copy, and HelperRan looks there.
        support::WriteBytes((folder / Helper).string(), "#!/bin/sh\ntouch planted-helper-ran\n");
        // The script must be executable, and writable by its owner alone, so that its own mode
        // cannot be what stops it.
        fs::permissions(folder / Helper, perms::owner_all);
        return folder;
    }

    struct Run {
        int status;
        std::string err;
    };

    // Runs the copy through the shell with work_ as current folder, so folder must be an absolute
    // path and hold no single quote. The arguments stay unquoted for the shell to split. The three
    // locale variables are dropped first and environment is applied after them, so
    // "LANG=es_ES.UTF-8" is then the only one set, and the default leaves none.
    Run Tool(const fs::path& folder, const std::string& arguments, const std::string& environment = "") {
        const std::string command = "cd '" + work_.Path().string() + "' && env -u LC_ALL -u LC_MESSAGES -u LANG " +
                                    environment + " '" + (folder / "zelmora-sqrt-cli").string() + "' " + arguments +
                                    " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        // -1 means that the shell itself did not exit normally. A tool ended by a signal can also
        // show as 128 plus the signal's number, such as 139 for signal 11; neither can pass for
        // the expected 0 or 1.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, support::BytesOf(work_.Path() / "err.txt")};
    }

    bool HelperRan() const { return fs::exists(work_.Path() / "planted-helper-ran"); }
    bool Wrote(const char* name) const { return fs::exists(work_.Path() / name); }

    // The whole of the expected standard error, final newline included, so any further output
    // fails the comparison. The folder must exist, since canonical throws otherwise; it resolves
    // links on the way to it.
    static std::string FolderRefusal(const fs::path& folder) {
        const std::string real = fs::canonical(folder).string();
        return "zelmora-sqrt-cli: Cannot start \"" + real + "/" + Helper +
               "\", which makes PDF and PNG files: users other than its owner may write in the folder \"" + real +
               "\" on its path, so anyone could have put a program there.\n";
    }

    // The copies go under shared_ or private_, and work_ takes what the runs write. Tests that
    // expect a refusal for another reason than an open parent folder use private_, whose path the
    // control shows to be accepted.
    support::ScratchFolder shared_;
    support::ScratchFolder private_{support::ScratchFolder::Place::Private};
    support::ScratchFolder work_;
};

// The control: the same copy with the real helper beside it in folders of its owner alone.
TEST_F(HelperTrustCliTest, ACopyOfTheToolWithItsOwnHelperWritesThePdf) {
    const fs::path folder = CopyOfTool(private_.Path() / "runtime");
    // A real copy, since a link at this name is refused.
    fs::copy_file(RealHelper, folder / Helper);
    const Run run = Tool(folder, "2 --pdf out.pdf");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Wrote("out.pdf"));
}

struct CommandRow {
    const char* name;
    const char* arguments;
    // Must match an output name in arguments; the Exercises row names two files and checks the
    // first.
    const char* written;
};

class PlantedBesideACopyInAStickyFolder : public HelperTrustCliTest,
                                          public ::testing::WithParamInterface<CommandRow> {};

TEST_P(PlantedBesideACopyInAStickyFolder, IsNotRun) {
    const fs::path folder = CopyOfToolWithPlantedHelper(shared_.Path() / "open");
    // Mode 1777. The sticky bit keeps others from removing or renaming the owner's files, but they
    // can still create new ones, so a folder like this must be refused too.
    fs::permissions(folder, perms::all | perms::sticky_bit);
    const Run run = Tool(folder, GetParam().arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(HelperRan());
    EXPECT_FALSE(Wrote(GetParam().written));
    EXPECT_EQ(run.err, FolderRefusal(folder));
}

INSTANTIATE_TEST_SUITE_P(Rows, PlantedBesideACopyInAStickyFolder,
                         ::testing::Values(CommandRow{"Pdf", "2 --pdf out.pdf", "out.pdf"},
                                           CommandRow{"Png", "2 --png out.png", "out.png"},
                                           CommandRow{"Exercises", "--exercises 2 --sheet s.pdf --key k.pdf", "s.pdf"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelperTrustCliTest, AHelperBesideACopyInAFolderItsGroupMayWriteIsNotRun) {
    const fs::path folder = CopyOfToolWithPlantedHelper(private_.Path() / "class");
    // Mode 0775: others may read and enter but not write, so the group's write bit alone has to
    // cause the refusal.
    fs::permissions(folder, perms::owner_all | perms::group_all | perms::others_read | perms::others_exec);
    const Run run = Tool(folder, "2 --pdf out.pdf");
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(HelperRan());
    EXPECT_EQ(run.err, FolderRefusal(folder));
}

// Even a link to the build's own helper: what runs must be the file beside the tool.
TEST_F(HelperTrustCliTest, ALinkPlantedAtTheHelpersNameIsNotFollowed) {
    const fs::path folder = CopyOfTool(private_.Path() / "runtime");
    fs::create_symlink(RealHelper, folder / Helper);
    const Run run = Tool(folder, "2 --pdf out.pdf");
    EXPECT_EQ(run.status, 1);
    // The link leads to the real helper, which leaves no marker, so the missing PDF is the sign
    // that it did not run.
    EXPECT_FALSE(Wrote("out.pdf"));
    // Only the folder is made canonical; resolving the whole path would follow the link and name
    // the build's helper instead.
    EXPECT_EQ(run.err, "zelmora-sqrt-cli: Cannot start \"" + (fs::canonical(folder) / Helper).string() +
                           "\", which makes PDF and PNG files: a link stands at its name, and only the file itself "
                           "is started.\n");
}

TEST_F(HelperTrustCliTest, AHelperOfAnotherUserIsNotRun) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can hand the helper to another user";
    const fs::path folder = CopyOfToolWithPlantedHelper(private_.Path() / "runtime");
    // Only the file changes hands. The folder stays root's, so the owner of the helper is what the
    // refusal must name.
    ASSERT_EQ(chown((folder / Helper).c_str(), nobody, nobody), 0);
    const Run run = Tool(folder, "2 --pdf out.pdf");
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(HelperRan());
    EXPECT_EQ(run.err, "zelmora-sqrt-cli: Cannot start \"" + (fs::canonical(folder) / Helper).string() +
                           "\", which makes PDF and PNG files: it belongs to another user, who could have put any "
                           "program there.\n");
}

// The expected message is cut where the paths go: before, the helper's path, middle, the folder's
// path, after.
struct LanguageRow {
    const char* name;
    const char* environment;
    const char* arguments;
    const char* before;
    const char* middle;
    const char* after;
};

class RefusedHelperMessage : public HelperTrustCliTest, public ::testing::WithParamInterface<LanguageRow> {};

TEST_P(RefusedHelperMessage, IsInTheUsersLanguage) {
    const fs::path folder = CopyOfToolWithPlantedHelper(shared_.Path() / "open");
    fs::permissions(folder, perms::all | perms::sticky_bit);
    const std::string real = fs::canonical(folder).string();
    const Run run = Tool(folder, GetParam().arguments, GetParam().environment);
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(HelperRan());
    EXPECT_EQ(run.err, std::string("zelmora-sqrt-cli: ") + GetParam().before + real + "/" + Helper + GetParam().middle +
                           real + GetParam().after);
}

// The first row takes the language from LANG, the second shows --lang PT winning over a Spanish
// LANG, and the third expects one byte for each accented letter, \xED for í. Its last literal is
// split after "podr\xED" because a hex escape takes in every hex digit that follows, and the next
// letter is an "a".
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedHelperMessage,
    ::testing::Values(
        LanguageRow{"SpanishLocale", "LANG=es_ES.UTF-8", "2 --pdf out.pdf", "No se puede iniciar \"",
                    "\", que crea los archivos PDF y PNG: otros usuarios además de su propietario pueden escribir en "
                    "la carpeta \"",
                    "\" de su ruta, así que cualquiera podría haber puesto allí un programa.\n"},
        LanguageRow{"PortugueseOption", "LANG=es_ES.UTF-8", "--lang PT 2 --png out.png", "Não é possível iniciar \"",
                    "\", que cria os arquivos PDF e PNG: outros usuários além do proprietário podem gravar na pasta \"",
                    "\" do seu caminho, então qualquer um poderia ter colocado ali um programa.\n"},
        LanguageRow{"SpanishInCp1252", "LANG=es_ES.UTF-8", "--encoding cp1252 2 --pdf out.pdf",
                    "No se puede iniciar \"",
                    "\", que crea los archivos PDF y PNG: otros usuarios adem\xE1s de su propietario pueden escribir "
                    "en la carpeta \"",
                    "\" de su ruta, as\xED que cualquiera podr\xED"
                    "a haber puesto all\xED un programa.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::cli::test
