/*
 * Checks the process-level Win32 calls the program relies on: the program's path from
 * GetModuleFileNameA, truncation when the buffer is too small, the error codes of
 * SetCurrentDirectoryA, and CharNextA stepping over double-byte characters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <windows.h>

namespace {

TEST(Process, ProgramPathUsesBackslashesAndLeadsToItsDirectory) {
  char path[MAX_PATH + 1] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  ASSERT_GT(length, 0u);
  const std::string program(path, length);
  EXPECT_EQ(program.find('/'), std::string::npos);
  const std::string directory = program.substr(0, program.rfind('\\'));
  ASSERT_TRUE(SetCurrentDirectoryA(directory.c_str()));
  // Once the current directory is the program's own, the relative name resolves there; an entry
  // named platform_tests is expected beside the program.
  EXPECT_TRUE(std::filesystem::exists("platform_tests"));
  EXPECT_FALSE(SetCurrentDirectoryA("\\no\\such\\directory"));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
}

TEST(Process, ATooSmallBufferGetsACutTerminatedPath) {
  char path[4] = {'x', 'x', 'x', 'x'};
  // Four bytes hold three characters and the terminator. The return value equals the buffer size
  // and signals the cut.
  EXPECT_EQ(GetModuleFileNameA(nullptr, path, sizeof(path)), DWORD(sizeof(path)));
  EXPECT_EQ(path[3], '\0');
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
}

// The second byte of a double-byte character may have the value of a backslash.
TEST(Process, CharNextStepsOverDoubleByteCharacters) {
  // Steps: 'a' is one byte, 0x81 is a lead byte that takes the 0x5C after it, then comes the real
  // backslash, and then the terminator.
  const char text[] = "a\x81\x5C\\";
  const char* at = text;
  at = CharNextA(at);
  EXPECT_EQ(at, text + 1);
  at = CharNextA(at);
  EXPECT_EQ(at, text + 3);
  at = CharNextA(at);
  EXPECT_EQ(at, text + 4);
  EXPECT_EQ(CharNextA(at), at) << "the end stays the end";
}

}  // namespace
