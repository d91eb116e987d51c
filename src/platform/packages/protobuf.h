#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/export.h"
#include "platform/packages/delegate.h"

namespace Platform {

class BRENMOOR_API IMessage {
 public:
  virtual ~IMessage();

  virtual void MergeFrom(std::span<const std::uint8_t> bytes) = 0;
  virtual std::vector<std::uint8_t> ToBytes() const = 0;
};

class BRENMOOR_API Protobuf {
 public:
  /// Answers `value`, or throws ArgumentNullError.
  template <class T>
  BRENMOOR_HELD static T CheckNotNull(T value, const std::string& name) {
    if (!value) throw ArgumentNullError(name);
    return value;
  }

  /// A length-delimited field: its tag, its length and its payload.
  static std::vector<std::uint8_t> WriteField(std::uint32_t tag, std::span<const std::uint8_t> payload);

  /// The payload of the field at the start of `bytes`. Throws FormatError when it has another tag or is cut short.
  static std::span<const std::uint8_t> ReadField(std::uint32_t tag, std::span<const std::uint8_t> bytes);
};

/// A list with no null in it.
template <class T>
class BRENMOOR_API RepeatedField {
 public:
  BRENMOOR_HELD RepeatedField() {}

  BRENMOOR_HELD void Add(T element) {
    if constexpr (requires { element.get(); }) Protobuf::CheckNotNull(element, "element");
    _elements.push_back(std::move(element));
  }

  BRENMOOR_HELD const std::vector<T>& elements() const { return _elements; }

 private:
  std::vector<T> _elements;
};

template <class Message>
class BRENMOOR_API MessageParser {
 public:
  BRENMOOR_HELD explicit MessageParser(Delegate<std::shared_ptr<Message>()> factory) : _factory(std::move(factory)) {}

  BRENMOOR_HELD std::shared_ptr<Message> ParseFrom(std::span<const std::uint8_t> bytes) const {
    auto message = _factory();
    Dereference(message, "the factory's message").MergeFrom(bytes);
    return message;
  }

 private:
  Delegate<std::shared_ptr<Message>()> _factory;
};

/// Writes and reads a message as a field of another. One with no parser can only write.
template <class Message>
class BRENMOOR_API FieldCodec {
 public:
  BRENMOOR_HELD FieldCodec(std::uint32_t tag, std::shared_ptr<MessageParser<Message>> parser)
      : _tag(tag), _parser(std::move(parser)) {}

  BRENMOOR_HELD std::vector<std::uint8_t> Write(const Message& message) const {
    return Protobuf::WriteField(_tag, message.ToBytes());
  }

  BRENMOOR_HELD std::shared_ptr<Message> Read(std::span<const std::uint8_t> bytes) const {
    return Dereference(_parser, "the parser").ParseFrom(Protobuf::ReadField(_tag, bytes));
  }

 private:
  std::uint32_t _tag;
  std::shared_ptr<MessageParser<Message>> _parser;
};

}  // namespace Platform
