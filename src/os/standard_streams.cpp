/*
 * Keeps in one flag, set at start-up, whether standard output was missing, and at the end finds
 * out whether what was written got through. FinishStandardOutput reads that flag first, so
 * GuardStandardDescriptors must have run before it. It then flushes the C++ stream, flushes stdio
 * and closes, each with errno cleared beforehand so that no older error is blamed.
 */
#include "os/standard_streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "os/standard_descriptors.h"

namespace pugnora {

namespace {

bool outputWasClosed = false;

std::string OutputCause(int error) { return std::string("standard output: ") + std::strerror(error); }

}  // namespace

void GuardStandardDescriptors() { outputWasClosed = OpenMissingStandardDescriptors(); }

bool StandardOutputWasClosed() { return outputWasClosed; }

std::string FinishStandardOutput() {
  if (outputWasClosed) return "standard output is closed";
  // Synchronised with stdio, the stream's flush is stdio's: the first
  // failure, and its reason, can be there.
  errno = 0;
  std::cout.flush();
  const bool streamFailed = std::cout.fail();
  const int streamError = errno;
  errno = 0;
  const bool flushFailed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
  const int flushError = errno;
  errno = 0;
  const bool closeFailed = std::fclose(stdout) != 0;
  const int closeError = errno;
  // The write that failed may be long past and its errno gone; EIO then stands in, since error 0
  // would name no failure.
  const int earlierError = streamError != 0 ? streamError : EIO;
  if (flushFailed) return OutputCause(flushError != 0 ? flushError : earlierError);
  if (closeFailed) return OutputCause(closeError != 0 ? closeError : earlierError);
  if (streamFailed) return OutputCause(earlierError);
  return {};
}

}  // namespace pugnora
