// Row of the "Talk" table: one dialogue line: the next line, its speaker and its text key.
#pragma once
#include <cstdint>
#include <string>

#include "tov/data/DataRowBase.h"

namespace Mossvale {

class DRTalk final : public TovFramework::DataRowBase {
public:
    std::int32_t Next() const { return m_Next; }
    std::int32_t Role() const { return m_Role; }
    const std::string& English() const { return m_English; }
    const std::string& Chinese() const { return m_Chinese; }

protected:
    void VisitFields(TovFramework::DataRowFields& fields) override {
        fields.Int(m_Next);
        fields.Int(m_Role);
        fields.String(m_English);
        fields.String(m_Chinese);
    }

private:
    std::int32_t m_Next = 0;
    std::int32_t m_Role = 0;
    std::string m_English;
    std::string m_Chinese;
};

}  // namespace Mossvale
