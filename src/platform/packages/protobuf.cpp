/*
 * Frames a payload with its tag and length, both as varints, and takes such a frame apart again.
 * Reading checks the tag, then the length, and answers a view into the caller's bytes, not a copy.
 */
#include "platform/packages/protobuf.h"

namespace Platform {
namespace {

// A varint holds seven bits in each byte, the lowest first. The eighth says that another byte follows.
constexpr std::uint8_t More = 0x80;

void AppendVarint(std::vector<std::uint8_t>& bytes, std::uint64_t number) {
  // The cast keeps the low eight bits. 300 becomes 0xAC, then 2.
  for (; number >= More; number >>= 7) bytes.push_back(static_cast<std::uint8_t>(number | More));
  bytes.push_back(static_cast<std::uint8_t>(number));
}

std::uint64_t TakeVarint(std::span<const std::uint8_t>& bytes) {
  std::uint64_t number = 0;
  // The last shift is 56, so a number has at most nine bytes. A longer one fails just as one that
  // is cut off.
  for (int shift = 0; shift < 63 && !bytes.empty(); shift += 7) {
    const std::uint64_t byte = bytes.front();
    bytes = bytes.subspan(1);
    number |= byte % More << shift;
    if (byte < More) return number;
  }
  throw FormatError("a number of the field does not end");
}

}  // namespace

IMessage::~IMessage() = default;

std::vector<std::uint8_t> Protobuf::WriteField(std::uint32_t tag, std::span<const std::uint8_t> payload) {
  std::vector<std::uint8_t> bytes;
  AppendVarint(bytes, tag);
  AppendVarint(bytes, payload.size());
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  return bytes;
}

std::span<const std::uint8_t> Protobuf::ReadField(std::uint32_t tag, std::span<const std::uint8_t> bytes) {
  if (TakeVarint(bytes) != tag) throw FormatError("the field has another tag");
  const std::uint64_t length = TakeVarint(bytes);
  // Must precede first(), which has no defined result for a length beyond the span.
  if (length > bytes.size()) throw FormatError("the field is cut short");
  return bytes.first(length);
}

}  // namespace Platform
