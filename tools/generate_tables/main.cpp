// Writes the sine and tangent tables of Fix64, as two source files in the current folder.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixedpoint/fix64.h"

namespace {

using Brenmoor::FixedPoint::Fix64;
using Table = std::vector<std::int64_t>;

Table Tabulate(Fix64 (*function)(double)) {
  Table table(std::tuple_size_v<decltype(Fix64::SinLut)>);
  const auto steps = static_cast<double>(table.size() - 1);
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i] = function(static_cast<double>(i) * std::numbers::pi * 0.5 / steps).RawValue();
  }
  return table;
}

/// FNV-1a, over each entry's bytes from the lowest.
std::uint64_t Hash(const Table& table) {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const std::int64_t entry : table) {
    for (int shift = 0; shift < 64; shift += 8)
      hash = (hash ^ static_cast<std::uint8_t>(entry >> shift)) * 0x100000001B3;
  }
  return hash;
}

void Write(const std::string& name, const Table& table, std::uint64_t expectedHash) {
  if (Hash(table) != expectedHash) {
    throw std::runtime_error("this machine's math library gives another " + name + " than every other player has");
  }

  const std::string path = "Fix64" + name + ".cpp";
  std::ofstream file(path, std::ios::binary);
  file << "// Written by generate-tables.\r\n"
       << "#include \"fixedpoint/fix64.h\"\r\n"
       << "namespace Brenmoor::FixedPoint {\r\n"
       << "\tconstinit const std::array<std::int64_t, Fix64::LUT_SIZE> Fix64::" << name << " = {" << std::hex
       << std::uppercase;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (i % 8 == 0) file << "\r\n            ";
    file << "0x" << table[i] << "L, ";
  }
  file << "\r\n\t};\r\n}\r\n";
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path);
}

void GenerateSinLut() {
  Write("SinLut", Tabulate([](double angle) { return Fix64(std::sin(angle)); }), 0xF9B853138BFFCE15);
}

void GenerateTanLut() {
  // At the pole the conversion saturates, unless the angle has rounded to the far side.
  const auto tangent = [](double angle) { return std::tan(angle) < 0 ? Fix64::MaxValue : Fix64(std::tan(angle)); };
  Write("TanLut", Tabulate(tangent), 0xE4400B507BA2A3D7);
}

}  // namespace

int main() try {
  GenerateSinLut();
  GenerateTanLut();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "generate-tables: " << error.what() << '\n';
  return EXIT_FAILURE;
}
