/*
 * Compiles the reference program on first use and runs it through the shell for each request.
 * Errors travel as text: an empty string is success, and a failed build is returned by each later
 * Run, and through it by Dump.
 */
#include "MonoReference.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "SourcePaths.h"

namespace {

// Inside single quotes the shell takes everything literally except the quote itself, which is
// closed, escaped and reopened: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs a shell command; empty on success, else the command and everything it printed.
std::string Shell(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return "cannot run " + command;
  char buffer[4096];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
  int status = ::pclose(pipe);
  if (status == 0) return {};
  return command + " failed (status " + std::to_string(status) + "):\n" + output;
}

}  // namespace

MonoReference& MonoReference::Instance() {
  // Built on the first call and kept until the process ends, so the compiler runs once for all
  // tests.
  static MonoReference reference;
  return reference;
}

MonoReference::MonoReference() {
  // The assembly's name is the library name the saves carry: "Unpark, Version=0.0.0.0, ...".
  program_ = folder_ / "Unpark.exe";
  auto source = std::filesystem::path(UNPARK_SOURCE_ASSETS).parent_path() / "tests" / "mono" /
                "SaveReference.cs";
  buildProblem_ = Shell("mcs -nowarn:414 -out:" + Quote(program_.string()) + " " +
                        Quote(source.lexically_normal().string()));
  if (!buildProblem_.empty()) {
    buildProblem_ += "\n(the reference serializer needs mono-mcs and mono-runtime: scripts/setup)";
  }
}

std::string MonoReference::Run(const std::vector<std::string>& arguments) const {
  // Without a program there is nothing to start, so the reason for that is passed on.
  if (!buildProblem_.empty()) return buildProblem_;
  std::string command = "mono " + Quote(program_.string());
  for (const auto& argument : arguments) command += " " + Quote(argument);
  return Shell(command);
}

std::string MonoReference::Dump(const std::filesystem::path& file, std::string& text) const {
  // Each dump overwrites the same file, so calls must not overlap; text is left alone if the run
  // fails.
  std::filesystem::path out = folder_ / "dump.txt";
  std::string problem = Run({"dump", file.string(), out.string()});
  if (!problem.empty()) return problem;
  std::ifstream in(out, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  text = content.str();
  return {};
}
