#pragma once
// The engine log. Many log texts are part of the game's behaviour, so tests
// read them back through a capturing sink (LogCapture). The default sink
// writes to standard error; nothing in the game writes to standard output.

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogRecord {
  LogLevel level = LogLevel::Info;
  std::string text;
};

// ---- Writing ---------------------------------------------------------------
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void Write(LogLevel level, std::string_view text);

// ---- Sinks -----------------------------------------------------------------
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogRecord& record) = 0;
};

void AddLogSink(LogSink* sink);
void RemoveLogSink(LogSink* sink);
// The standard-error sink; tests and the terminal front end switch it off.
void SetStderrSinkEnabled(bool enabled);
bool StderrSinkEnabled();
// Info lines are dropped by the standard-error sink unless verbose is on.
void SetStderrVerbose(bool verbose);

// Appends every line to a file, each after its UTC time and with the
// "warning: " / "error: " prefixes of standard error:
//   2024-05-01T12:00:00.250Z error: Parser: ...
// The file is kept to a bounded size: once it reaches `maxBytes` it is
// renamed to "<path>.1" (replacing the older one) and a new file is begun,
// so the log never holds much more than twice that. A file that cannot be
// opened is reported on standard error once and the sink stays silent.
class FileLogSink : public LogSink {
 public:
  static constexpr long kDefaultMaxBytes = 1 << 20;
  explicit FileLogSink(const std::string& path, long maxBytes = kDefaultMaxBytes);
  ~FileLogSink() override;
  FileLogSink(const FileLogSink&) = delete;
  FileLogSink& operator=(const FileLogSink&) = delete;
  void Write(const LogRecord& record) override;
  bool isOpen() const { return file_ != nullptr; }

 private:
  void OpenFile();
  void Rotate();

  std::mutex mutex_;
  std::string path_;
  long maxBytes_;
  long size_ = 0;
  std::FILE* file_ = nullptr;
};

// Records every line written while it exists. By default it also silences
// the standard-error sink for its lifetime, so test output stays readable.
class LogCapture : public LogSink {
 public:
  explicit LogCapture(bool silenceStderr = true);
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Write(const LogRecord& record) override;

  std::vector<LogRecord> Records() const;
  std::vector<std::string> Lines() const;
  // Lines equal to `text` (Count) or containing it (CountContaining).
  int Count(std::string_view text) const;
  int CountContaining(std::string_view text) const;
  bool Contains(std::string_view text) const { return CountContaining(text) > 0; }
  bool Has(LogLevel level, std::string_view text) const;
  int ErrorCount() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogRecord> records_;
  bool restoreStderr_ = false;
};

}  // namespace engine
