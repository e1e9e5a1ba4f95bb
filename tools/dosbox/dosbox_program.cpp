/*
 * Finds an installed DOSBox and its user's configuration, writes the text of a further
 * configuration that runs the host from ZEB's folder, and starts a program and watches it. The
 * path FindDosbox returns, taken from the search path or from the folders of InstallFolders, lets
 * UserConfiguration choose the matching .conf file. Lookups that find nothing return an empty
 * string, whereas an empty string from StartedProgram::Start means success. Start reads its
 * command line in the ANSI code page, the encoding InDosboxCodePage gives a path.
 */
#include "dosbox_program.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "os/folder_entries.h"
#include "os/paths.h"
#include "os/whole_file.h"
#include "windows/system_text.h"

namespace pugnora::dosbox {

namespace {

std::string Lower(std::string text) {
  // tolower is undefined for negative values, so the byte is made unsigned first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool StartsIgnoringCase(const std::string& text, const std::string& start) {
  return Lower(text.substr(0, start.size())) == Lower(start);
}

bool EndsIgnoringCase(const std::string& text, const std::string& end) {
  // The size is tested first because the subtraction would wrap around for a text shorter than
  // `end`.
  return text.size() >= end.size() && Lower(text.substr(text.size() - end.size())) == Lower(end);
}

// The environment's variable `name`; "" when it is not set.
std::string Environment(const wchar_t* name) {
  // The first call returns the size with the closing null, or 0 when the variable is not set. The
  // second returns the length without it, so a result as large as the buffer means the value grew
  // in between.
  std::wstring value(GetEnvironmentVariableW(name, nullptr, 0), L'\0');
  const DWORD length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
  if (length == 0 || length >= value.size()) return "";
  value.resize(length);
  return Utf8(value);
}

// The last part of the folder that holds `path`.
std::string FolderNameOf(const std::string& path) {
  // For "C:\Tools\DOSBox-9\DOSBox.exe" this gives "DOSBox-9". The closing separators must go
  // first, or the last part would be empty.
  std::string folder = path.substr(0, FolderPartLength(path));
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder.substr(FolderPartLength(folder));
}

// `wide` in the ANSI code page, or nothing when a letter of it is not
// there.
std::optional<std::string> InAnsi(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  // For UTF-8, WideCharToMultiByte accepts neither the flag nor the `lost` argument used below,
  // and UTF-8 has every letter anyway.
  if (GetACP() == CP_UTF8) return Utf8(wide);
  BOOL lost = FALSE;
  // Without WC_NO_BEST_FIT_CHARS a missing letter could become a similar one without `lost` being
  // set, and the path would name another file.
  const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0, nullptr, &lost);
  if (length <= 0 || lost) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, bytes.data(), length, nullptr, &lost);
  return bytes;
}

}  // namespace

std::vector<std::string> InstallFolders() {
  std::vector<std::string> folders;
  for (const std::string& folder : {Environment(L"ProgramFiles(x86)"), Environment(L"ProgramFiles"),
                                    AsFolderPrefix(Environment(L"LOCALAPPDATA")) + "Programs"}) {
    const std::string prefix = AsFolderPrefix(folder);
    // In a 32-bit process both ProgramFiles variables can name one folder, which is then listed
    // once.
    if (!folder.empty() && std::find(folders.begin(), folders.end(), prefix) == folders.end()) folders.push_back(prefix);
  }
  return folders;
}

std::string FindDosbox(const std::vector<std::string>& installFolders) {
  std::wstring found(MAX_PATH, L'\0');
  const DWORD length = SearchPathW(nullptr, L"DOSBox.exe", nullptr, static_cast<DWORD>(found.size()), found.data(),
                                   nullptr);
  // When the buffer is too small SearchPathW returns the size it needs, so such a result counts as
  // not found and the folders are searched.
  if (length > 0 && length < found.size()) {
    found.resize(length);
    return Utf8(found);
  }
  for (const std::string& folder : installFolders) {
    const std::vector<std::string> installed = EntriesWhere(folder, [&folder](const std::string& name) {
      return StartsIgnoringCase(name, "DOSBox") && IsFile(folder + name + "\\DOSBox.exe");
    });
    // Of several installations in a folder the last name in text order is taken, ignoring case.
    // The first folder that has one ends the search.
    const auto last = std::max_element(installed.begin(), installed.end(),
                                       [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
    if (last != installed.end()) return folder + *last + "\\DOSBox.exe";
  }
  return "";
}

std::string ConfigurationsFolder() { return AsFolderPrefix(Environment(L"LOCALAPPDATA")) + "DOSBox\\"; }

std::string UserConfiguration(const std::string& dosbox, const std::string& configurations) {
  const std::string installed = FolderNameOf(dosbox);
  if (StartsIgnoringCase(installed, "DOSBox-")) {
    // Position 7 is just past "DOSBox-", so the folder "DOSBox-9" leads to "dosbox-9.conf".
    const std::string own = configurations + "dosbox-" + installed.substr(7) + ".conf";
    if (IsFile(own)) return own;
  }
  std::string latest;
  std::optional<WallTime> latestWritten;
  for (const std::string& name : EntriesWhere(configurations, [](const std::string& entry) {
         return StartsIgnoringCase(entry, "dosbox") && EndsIgnoringCase(entry, ".conf");
       })) {
    const std::optional<WallTime> written = WrittenAt(configurations + name);
    // A file whose time cannot be read is passed over, and of two equal times the first one found
    // stays.
    if (written && (!latestWritten || *written > *latestWritten)) {
      latest = configurations + name;
      latestWritten = written;
    }
  }
  return latest;
}

// The player's own [autoexec] runs first: a C: it mounted gives way to
// ZEB's. DOSBox adds the separator a folder ends in itself.
std::string BridgeConfiguration(const std::string& zebdir, const std::string& host) {
  // A root such as "C:\" keeps its separator, since "C:" alone means the current folder of that
  // drive.
  std::string folder = zebdir;
  while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  std::string program = host;
  for (char& c : program) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Z: becomes the current drive before C: is unmounted. `call` lets a batch file come back, so
  // that `exit` still runs.
  std::string text = "[autoexec]\r\nz:\r\nmount -u c > nul\r\nmount c \"";
  text += folder;
  text += "\"\r\nc:\r\ncall ";
  text += program;
  text += "\r\nexit\r\n";
  return text;
}

std::string InDosboxCodePage(const std::string& path) {
  const std::wstring wide = Wide(path);
  if (const std::optional<std::string> bytes = InAnsi(wide)) return *bytes;
  // The 8.3 name often has only letters the code page knows. The result is empty when the path
  // cannot be looked up or its short form does not fit either.
  std::wstring shortName(GetShortPathNameW(wide.c_str(), nullptr, 0), L'\0');
  const DWORD length = GetShortPathNameW(wide.c_str(), shortName.data(), static_cast<DWORD>(shortName.size()));
  if (length == 0 || length >= shortName.size()) return "";
  shortName.resize(length);
  return InAnsi(shortName).value_or("");
}

StartedProgram::~StartedProgram() {
  // Closing the handle does not end the program, which may outlive this object.
  if (process_ != nullptr) CloseHandle(process_);
}

std::string StartedProgram::Start(const std::string& program, const std::string& commandLine,
                                  const std::string& folder) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  // CreateProcessW may write into the command line, so it gets a buffer of its own.
  std::wstring line = Wide(commandLine, CP_ACP);
  if (CreateProcessW(Wide(program).c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr,
                     folder.empty() ? nullptr : Wide(folder).c_str(), &startup, &started) == 0) {
    return FailureText(program, ErrnoOf(GetLastError()));
  }
  // Only the process handle is kept, because Running waits on it.
  CloseHandle(started.hThread);
  process_ = started.hProcess;
  return "";
}

// A wait of zero milliseconds returns at once, and a timeout means the process has not ended.
// Before a successful Start the answer is false.
bool StartedProgram::Running() const { return process_ != nullptr && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

}  // namespace pugnora::dosbox
