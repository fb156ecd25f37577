/*
 * Sends each message to the registered sinks and, if enabled, to stderr. The logging calls meet in
 * the free function Write, which reads the shared state under one mutex and delivers after
 * releasing it. The sink list holds plain pointers and owns nothing, so a sink must be removed
 * before it is destroyed: LogCapture does this itself, while a FileLogSink leaves it to its user.
 * Both sinks guard their own data with their own mutex.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogSink*> sinks;
  bool stderrEnabled = true;
  bool stderrVerbose = false;
};

LogState& State() {
  // Created on first use, so logging works even from the initializers of other static objects.
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    case LogLevel::Info:
      break;
  }
  return "";
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
  LogRecord record{level, std::string(text)};
  std::vector<LogSink*> sinks;
  bool toStderr = false;
  {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The copy lets the sinks run without the lock; the mutex is not recursive, so a sink that
    // logs or changes the list would otherwise deadlock.
    sinks = s.sinks;
    toStderr = s.stderrEnabled && (level != LogLevel::Info || s.stderrVerbose);
  }
  for (LogSink* sink : sinks) sink->Write(record);
  if (toStderr) std::fprintf(stderr, "%s%s\n", Prefix(level), record.text.c_str());
}

void Log(std::string_view text) { Write(LogLevel::Info, text); }
void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void LogError(std::string_view text) { Write(LogLevel::Error, text); }

void AddLogSink(LogSink* sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.push_back(sink);
}

void RemoveLogSink(LogSink* sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Takes out every entry for this sink; one added twice had received each record twice.
  std::erase(s.sinks, sink);
}

void SetStderrSinkEnabled(bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrEnabled = enabled;
}

bool StderrSinkEnabled() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return s.stderrEnabled;
}

void SetStderrVerbose(bool verbose) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrVerbose = verbose;
}

FileLogSink::FileLogSink(const std::string& path, long maxBytes)
    : path_(path), maxBytes_(maxBytes) {
  OpenFile();
  if (!file_) std::fprintf(stderr, "error: cannot open the log file %s\n", path.c_str());
  if (size_ >= maxBytes_) Rotate();
}

FileLogSink::~FileLogSink() {
  if (file_) std::fclose(file_);
}

void FileLogSink::OpenFile() {
  file_ = std::fopen(path_.c_str(), "a");
  size_ = 0;
  if (file_ && std::fseek(file_, 0, SEEK_END) == 0) size_ = std::ftell(file_);
}

// Runs with mutex_ held when called from Write, so it must not lock it again. The full file
// becomes path + ".1", which on POSIX replaces the previous one, so older records are dropped.
void FileLogSink::Rotate() {
  if (!file_) return;
  std::fclose(file_);
  std::rename(path_.c_str(), (path_ + ".1").c_str());
  OpenFile();
}

void FileLogSink::Write(const LogRecord& record) {
  std::lock_guard lock(mutex_);
  if (!file_) return;
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
  const int written = std::fprintf(file_, "%s.%03dZ %s%s\n", stamp, static_cast<int>(millis),
                                   Prefix(record.level), record.text.c_str());
  std::fflush(file_);
  if (written > 0) size_ += written;
  // Checked after writing, so a line is not split between files and the limit can be passed: at
  // 990 of 1000 bytes, a 20-byte line makes 1010 and then rotates.
  if (size_ >= maxBytes_) Rotate();
}

LogCapture::LogCapture(bool silenceStderr) {
  // Only the capture that switched stderr off switches it on again. A nested one finds it off
  // already and so does not end the outer one's silence.
  if (silenceStderr && StderrSinkEnabled()) {
    restoreStderr_ = true;
    SetStderrSinkEnabled(false);
  }
  AddLogSink(this);
}

LogCapture::~LogCapture() {
  RemoveLogSink(this);
  if (restoreStderr_) SetStderrSinkEnabled(true);
}

void LogCapture::Write(const LogRecord& record) {
  std::lock_guard lock(mutex_);
  records_.push_back(record);
}

std::vector<LogRecord> LogCapture::Records() const {
  // Returns a copy made under the lock, so the caller can walk it while other threads go on
  // logging.
  std::lock_guard lock(mutex_);
  return records_;
}

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  lines.reserve(records_.size());
  for (const auto& r : records_) lines.push_back(r.text);
  return lines;
}

int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                        [&](const LogRecord& r) { return r.text == text; }));
}

int LogCapture::CountContaining(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const LogRecord& r) {
    return r.text.find(text) != std::string::npos;
  }));
}

bool LogCapture::Has(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(records_.begin(), records_.end(), [&](const LogRecord& r) {
    return r.level == level && r.text.find(text) != std::string::npos;
  });
}

int LogCapture::ErrorCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(records_.begin(), records_.end(), [](const LogRecord& r) {
    return r.level == LogLevel::Error;
  }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  records_.clear();
}

}  // namespace engine
