#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's one log. Every line goes to every open LogCapture and to the log file when one
// is open; stderr shows only the lines at or above its level (warnings and errors unless a run
// asks for more), so a plain run keeps the terminal quiet. Info lines are written exactly as
// given, so lines other code matches on stay exact.
class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Tests mute stderr altogether; captures and the file still see every line.
  static void SetEchoToStderr(bool echo);
  static bool EchoToStderr();
  // The least level stderr shows (Warning by default; Info for a verbose run).
  static void SetStderrLevel(LogLevel least);
  static LogLevel StderrLevel();
  // Writes every later line to this file as well (see LogFile: the previous run's log is kept
  // as NAME.1, the size is bounded); "" closes it. False (and a warning on stderr) when the
  // file cannot be opened or is not a regular file of its own, which is then left untouched.
  static bool OpenFile(const std::string& path);
};

struct LogLine {
  LogLevel level;
  std::string text;
};

// Collects every log line written while it exists (RAII). Captures may nest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  std::vector<std::string> Texts() const;
  bool Contains(std::string_view fragment) const;
  size_t Count(std::string_view fragment) const;
  void Clear();

 private:
  friend class Log;
  void Append(LogLevel level, std::string_view text);
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

}  // namespace engine
