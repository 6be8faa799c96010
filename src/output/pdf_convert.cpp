/*
 * Converts an RTF document to PDF by running LibreOffice's soffice. ConvertToPdf finds the
 * program, checks the input, and makes a TempFolder holding the fontconfig file, the profile, the
 * log and the output folder. RunChild then runs soffice in its own process group, with
 * FONTCONFIG_FILE pointing at that file, and polls it against the time limit and the cancel flag.
 * The made PDF is then copied to the destination. Every failure returns a reason for the user, and
 * the TempFolder's destructor removes the folder on every return path.
 */
#include "output/pdf_convert.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "case/atomic_file.h"
#include "services/strings.h"

extern char** environ;

namespace tessaly {

namespace {

// A folder fails is_regular_file; access checks the execute permission of the running user.
bool IsExecutable(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}

// A private folder for one run, removed with everything in it when the run ends.
class TempFolder {
 public:
  TempFolder() {
    std::error_code ec;
    // When the system's temporary folder cannot be found, /tmp is used; mkdtemp replaces the
    // XXXXXX and creates the folder, and on failure path_ stays empty, which ConvertToPdf checks.
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "tessaly-pdf-XXXXXX");
    if (ec) pattern = "/tmp/tessaly-pdf-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (::mkdtemp(buf.data())) path_ = buf.data();
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the same folder twice.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The last non-empty line of a text file, for a failure's reason.
std::string LastLine(const std::filesystem::path& file) {
  // A log that cannot be opened gives an empty line, so the reason has no detail added.
  std::ifstream in(file);
  std::string line, last;
  while (std::getline(in, line))
    if (line.find_first_not_of(" \t\r") != std::string::npos) last = line;
  return last;
}

struct ChildOutcome {
  bool started = false;
  int startError = 0;   // errno of the failed start
  bool exited = false;  // ended by itself (not stopped)
  int status = 0;       // its exit status when it exited
  std::string stopped;  // why it was stopped
};

// Runs the program with the arguments and environment, its output going to `log`, and
// waits at most the time limit.
ChildOutcome RunChild(const std::vector<std::string>& args, const std::vector<std::string>& env,
                      const std::filesystem::path& log, const PdfOptions& options) {
  ChildOutcome outcome;
  // argv and envp point into the strings of args and env, which outlive execve; the const_cast is
  // needed only because execve takes char*.
  std::vector<char*> argv, envp;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  // O_CLOEXEC keeps these descriptors out of the program; the dup2 copies in the child are not
  // close-on-exec. When the log cannot be opened, the child keeps this process's output.
  const int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int nullFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  const pid_t pid = ::fork();
  // errno is saved before the close calls below can change it.
  const int forkError = errno;
  // The child puts itself in its own process group, and the parent does the same below, so the
  // group exists whichever runs first and kill(-pid) reaches everything soffice starts. A failed
  // execve exits with 127, which ConvertToPdf recognises.
  if (pid == 0) {
    ::setpgid(0, 0);
    if (nullFd >= 0) ::dup2(nullFd, 0);
    if (logFd >= 0) {
      ::dup2(logFd, 1);
      ::dup2(logFd, 2);
    }
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  if (logFd >= 0) ::close(logFd);
  if (nullFd >= 0) ::close(nullFd);
  if (pid < 0) {
    outcome.startError = forkError;
    return outcome;
  }
  outcome.started = true;
  ::setpgid(pid, pid);
  const auto deadline = std::chrono::steady_clock::now() + options.timeLimit;
  // Polls every 20 ms with WNOHANG, so that cancellation and the deadline are noticed while the
  // program runs; with 120 s that is up to about 6000 polls.
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      outcome.exited = WIFEXITED(status);
      // A program ended by a signal gets status -1 and a stop reason, so ConvertToPdf reports it
      // as stopped.
      outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      if (!WIFEXITED(status)) outcome.stopped = "LibreOffice ended abnormally.";
      break;
    }
    // A result of 0 means still running; EINTR is retried.
    if (done < 0 && errno != EINTR) {
      outcome.stopped = "lost track of LibreOffice.";
      break;
    }
    const bool cancelled = options.cancel && options.cancel->load();
    // The whole group is killed, then the blocking waitpid reaps the child.
    if (cancelled || std::chrono::steady_clock::now() >= deadline) {
      ::kill(-pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      outcome.stopped = cancelled ? "the conversion was cancelled."
                                  : "LibreOffice did not finish within the time limit.";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Whatever the program left running in its group goes with it.
  ::kill(-pid, SIGKILL);
  return outcome;
}

}  // namespace

std::optional<std::filesystem::path> FindSoffice() {
  // A set but unusable TESSALY_SOFFICE gives nothing and does not fall back to PATH.
  if (const char* own = std::getenv("TESSALY_SOFFICE"); own && *own) {
    if (IsExecutable(own)) return std::filesystem::path(own);
    return std::nullopt;
  }
  if (const char* path = std::getenv("PATH")) {
    for (const std::string_view dir : Split(path, ':')) {
      if (dir.empty()) continue;
      const auto candidate = std::filesystem::path(dir) / "soffice";
      if (IsExecutable(candidate)) return candidate;
    }
  }
  for (const char* p : {"/usr/lib/libreoffice/program/soffice", "/opt/libreoffice/program/soffice",
                        "/usr/local/bin/soffice"})
    if (IsExecutable(p)) return std::filesystem::path(p);
  return std::nullopt;
}

std::string SofficeFontConfig() {
  // Including the system configuration keeps every other font as the system finds it; only
  // Wingdings is redirected.
  return "<?xml version=\"1.0\"?>\n"
         "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
         "<fontconfig>\n"
         "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
         "  <alias binding=\"same\">\n"
         "    <family>Wingdings</family>\n"
         "    <prefer><family>OpenSymbol</family></prefer>\n"
         "  </alias>\n"
         "</fontconfig>\n";
}

PdfResult ConvertToPdf(const std::filesystem::path& rtf, const std::filesystem::path& pdf,
                       const PdfOptions& options) {
  PdfResult result;
  std::filesystem::path soffice = options.soffice;
  if (soffice.empty()) {
    const auto found = FindSoffice();
    if (!found) {
      result.reason = "LibreOffice is not installed (no soffice program was found).";
      return result;
    }
    soffice = *found;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(rtf, ec)) {
    result.reason = "the document " + rtf.string() + " does not exist.";
    return result;
  }
  TempFolder temp;
  if (temp.path().empty()) {
    result.reason = "no temporary folder could be made for LibreOffice.";
    return result;
  }
  const auto fontConfig = temp.path() / "fonts.conf";
  const auto outFolder = temp.path() / "out";
  // An error here is not checked: a missing output folder shows up later as a PDF that was not
  // made.
  std::filesystem::create_directories(outFolder, ec);
  {
    std::ofstream out(fontConfig);
    out << SofficeFontConfig();
    // flush fails when the file could not be opened or written.
    if (!out.flush()) {
      result.reason = "the font configuration for LibreOffice could not be written.";
      return result;
    }
  }
  // The profile folder inside the temporary folder is created by LibreOffice when it starts and is
  // removed with the folder.
  const std::vector<std::string> args = {
      std::filesystem::absolute(soffice, ec).string(),
      "-env:UserInstallation=file://" + (temp.path() / "profile").string(),
      "--headless",
      "--norestore",
      "--nologo",
      "--convert-to",
      "pdf",
      "--outdir",
      outFolder.string(),
      std::filesystem::absolute(rtf, ec).string()};
  std::vector<std::string> env;
  // 16 is the length of "FONTCONFIG_FILE=": an inherited setting is dropped, so the environment
  // holds only the one added below.
  for (char** e = environ; e && *e; ++e)
    if (std::strncmp(*e, "FONTCONFIG_FILE=", 16) != 0) env.emplace_back(*e);
  env.push_back("FONTCONFIG_FILE=" + fontConfig.string());

  const ChildOutcome child = RunChild(args, env, temp.path() / "soffice.log", options);
  if (!child.started) {
    result.reason =
        "LibreOffice could not be started: " + std::string(std::strerror(child.startError));
    return result;
  }
  if (!child.stopped.empty()) {
    result.reason = child.stopped;
    return result;
  }
  // soffice names its output after the input's stem: "form.rtf" becomes out/form.pdf.
  const auto made = outFolder / (rtf.stem().string() + ".pdf");
  if (child.status != 0 || !std::filesystem::is_regular_file(made, ec)) {
    const std::string said = LastLine(temp.path() / "soffice.log");
    // 127 is the exit status the child uses when execve fails, so it is reported as a failed
    // start; other statuses add the log's last line.
    result.reason = child.status == 127
                        ? "LibreOffice could not be started (" + soffice.string() + ")."
                        : "LibreOffice did not make the PDF (exit status " +
                              std::to_string(child.status) + ")" +
                              (said.empty() ? "." : ": " + said);
    return result;
  }
  // An existing PDF is replaced whole or not at all.
  std::string bytes;
  std::string error;
  if (!ReadWholeFile(made, bytes, error) || !WriteFileAtomically(pdf, bytes, error)) {
    result.reason = "the PDF could not be written to " + pdf.string() + ": " + error;
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace tessaly
