#pragma once
// Standard input, output and error as the system hands them to the program.
#include <string>
#include <vector>

namespace pugnora {

// Opens the null device on each of descriptors 0 to 2 that the program was
// started without, and readies them for bytes as written; whether standard
// output was one of them.
bool OpenMissingStandardDescriptors();

// The program's arguments after its name, in UTF-8 where the system says
// what they are.
std::vector<std::string> ArgumentsOf(int argc, char** argv);

}  // namespace pugnora
