// Helpers shared by the fuzz targets: a private scratch folder for the whole run and files
// written into it, so that every input reaches the code through the same path a user's file
// takes (a real file on disk).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace scalindo::fuzz {

// A folder made once per process under the temporary root and removed at exit. HOME and
// XDG_CONFIG_HOME point into it, so that nothing a target does reaches the user's profile.
const std::string& ScratchFolder();

// Writes the bytes to `name` inside the scratch folder (replacing it) and returns its path.
std::string WriteScratchFile(const std::string& name, const uint8_t* data, size_t size);

// Splits the bytes at NUL bytes into texts (an empty text between two NULs is kept).
std::string TakeText(const uint8_t*& data, size_t& size);

}  // namespace scalindo::fuzz
