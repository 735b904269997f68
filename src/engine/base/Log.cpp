#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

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
  if (Echo().load()) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                 message.data());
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
