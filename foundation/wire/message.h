#pragma once

#include <cstdint>
#include <string>

#include "foundation/wire/value.h"

// The three kinds of message. framing.h turns them into bytes.

namespace vesk {

/// From the client.
struct OperationRequest {
    WireCode<uint8_t> Code;
    ParameterTable Parameters;

    std::string ToString() const;
    bool operator==(const OperationRequest&) const = default;
};

/// The server's answer to a request of the same code.
struct OperationResponse {
    WireCode<uint8_t> Code;
    WireCode<int16_t> ReturnCode;
    std::string DebugMessage;
    ParameterTable Parameters;

    std::string ToString() const;
    bool operator==(const OperationResponse&) const = default;
};

/// A push from the server.
struct EventData {
    WireCode<uint8_t> Code;
    ParameterTable Parameters;

    // A push is read like its table.
    template <class T>
    std::optional<T> Get(TableKey key) const {
        return Parameters.Get<T>(key);
    }
    template <class T>
    T Read(TableKey key, T fallback = {}) const {
        return Parameters.Read<T>(key, std::move(fallback));
    }
    template <class T>
    std::vector<T> ListOf(TableKey key) const {
        return Parameters.ListOf<T>(key);
    }
    std::vector<ParameterTable> Rows(TableKey key) const { return Parameters.Rows(key); }

    std::string ToString() const;
    bool operator==(const EventData&) const = default;
};

std::ostream& operator<<(std::ostream& out, const OperationRequest& request);
std::ostream& operator<<(std::ostream& out, const OperationResponse& response);
std::ostream& operator<<(std::ostream& out, const EventData& event);

}  // namespace vesk
