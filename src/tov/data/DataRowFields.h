// The walk over a row's columns in file order. A row class names its columns
// once (VisitFields); the text reader, the binary reader and the binary
// writer are the three walkers, so both file forms always agree.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace TovFramework {

class DataRowFields {
public:
    virtual ~DataRowFields() = default;
    virtual void Id(std::int32_t& value) = 0;
    virtual void Int(std::int32_t& value) = 0;
    virtual void String(std::string& value) = 0;
    virtual void Bool(bool& value) = 0;
    virtual void Float(float& value) = 0;
    virtual void Vector2(Engine::Vec2& value) = 0;
};

}  // namespace TovFramework
