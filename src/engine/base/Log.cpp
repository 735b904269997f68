#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "engine/base/LogFile.h"

namespace engine {
namespace {

std::mutex& CapturesMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}

std::atomic<bool>& Echo() {
  static std::atomic<bool> echo{true};
  return echo;
}

std::atomic<LogLevel>& EchoLevel() {
  static std::atomic<LogLevel> level{LogLevel::Warning};
  return level;
}

// The log file is shared by every thread that logs, so it is opened, written and closed under
// one lock.
struct SharedLogFile {
  std::mutex mutex;
  LogFile file;
};

SharedLogFile& File() {
  static SharedLogFile file;
  return file;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    default:
      return "";
  }
}

}  // namespace

void Log::Info(std::string_view message) {
  Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
  Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
  const int length = static_cast<int>(message.size());
  if (Echo().load() && level >= EchoLevel().load())
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), length, message.data());
  {
    SharedLogFile& log = File();
    std::lock_guard lock(log.mutex);
    if (log.file.IsOpen()) log.file.Write(std::string(Prefix(level)).append(message) += '\n');
  }
  std::lock_guard lock(CapturesMutex());
  for (LogCapture* capture : Captures()) capture->Append(level, message);
}

void Log::SetEchoToStderr(bool echo) {
  Echo().store(echo);
}
bool Log::EchoToStderr() {
  return Echo().load();
}

void Log::SetStderrLevel(LogLevel least) {
  EchoLevel().store(least);
}
LogLevel Log::StderrLevel() {
  return EchoLevel().load();
}

bool Log::OpenFile(const std::string& path) {
  SharedLogFile& log = File();
  std::lock_guard lock(log.mutex);
  log.file.Close();
  if (path.empty()) return true;
  if (const std::string problem = log.file.Open(path); !problem.empty()) {
    std::fprintf(stderr, "warning: not writing the log file: %s\n", problem.c_str());
    return false;
  }
  return true;
}

LogCapture::LogCapture() {
  std::lock_guard lock(CapturesMutex());
  Captures().push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(CapturesMutex());
  auto& all = Captures();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void LogCapture::Append(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  texts.reserve(lines_.size());
  for (const auto& line : lines_) texts.push_back(line.text);
  return texts;
}

bool LogCapture::Contains(std::string_view fragment) const {
  return Count(fragment) > 0;
}

size_t LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.text.find(fragment) != std::string::npos;
  }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
