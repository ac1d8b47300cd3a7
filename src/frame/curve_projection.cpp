// The exported curve projection classes. Nothing here may be inline: hosts
// built against older headers link to these definitions.
#include <kvaux/kvaux.hpp>

#include <string>

#include "platform/profile.h"

namespace {
// Reading and writing use the same section and keys, so values written by WriteToIni read back
// unchanged.
constexpr const char* kSection = "DefaultSystemParameter";
constexpr const char* kMaxKey = "CurveProjectionMaxNumPoints";
constexpr const char* kByHostKey = "CurveProjectionMaxUsedByKelvane";
constexpr const char* kByTranslatorsKey = "CurveProjectionMaxUsedByTranslators";
}  // namespace

// Both the constructor and ReadFromIni fall back to this count when no value is given.
const uint32_t CurveProjectionParams::DEFAULT_MAX_SIZE = 16384;

// One flag for the whole process: any scope's constructor sets it, and any scope's destructor
// clears it.
bool ScopedActiveTranslatorState::s_TranslatorState = false;

// Same defaults as ReadFromIni uses for absent keys: 16384 points, the cap off for the host and on
// for translators.
CurveProjectionParams::CurveProjectionParams()
    : m_maxNumPoints(DEFAULT_MAX_SIZE), m_useMaxByKelvane(0), m_useMaxByTranslators(1) {}

CurveProjectionParams& CurveProjectionParams::operator=(const CurveProjectionParams& other) {
  m_maxNumPoints = other.m_maxNumPoints;
  m_useMaxByKelvane = other.m_useMaxByKelvane;
  m_useMaxByTranslators = other.m_useMaxByTranslators;
  return *this;
}

uint32_t CurveProjectionParams::GetMaxNumPoints() const { return m_maxNumPoints; }

// The flag consulted depends on whether a ScopedActiveTranslatorState is alive; with the defaults
// this gives true inside a translator scope and false outside it.
bool CurveProjectionParams::ShouldUseMaxNumPoints() const {
  return ScopedActiveTranslatorState::IsTranslatorStateActive() ? m_useMaxByTranslators != 0
                                                                : m_useMaxByKelvane != 0;
}

void CurveProjectionParams::ReadFromIni(const std::string& iniPath) {
  using kvaux::profile::readInt;
  // Each absent key falls back to the constructor's value.
  m_maxNumPoints = static_cast<uint32_t>(readInt(iniPath, kSection, kMaxKey, DEFAULT_MAX_SIZE));
  m_useMaxByKelvane = readInt(iniPath, kSection, kByHostKey, 0);
  m_useMaxByTranslators = readInt(iniPath, kSection, kByTranslatorsKey, 1);
}

void CurveProjectionParams::WriteToIni(const std::string& iniPath) const {
  using kvaux::profile::writeString;
  // The count is written as a signed int, the form readInt reads it back in.
  writeString(iniPath, kSection, kMaxKey, std::to_string(static_cast<int>(m_maxNumPoints)).c_str());
  writeString(iniPath, kSection, kByHostKey, std::to_string(m_useMaxByKelvane).c_str());
  writeString(iniPath, kSection, kByTranslatorsKey, std::to_string(m_useMaxByTranslators).c_str());
}

ScopedActiveTranslatorState::ScopedActiveTranslatorState() { s_TranslatorState = true; }

ScopedActiveTranslatorState::~ScopedActiveTranslatorState() { s_TranslatorState = false; }

bool ScopedActiveTranslatorState::IsTranslatorStateActive() { return s_TranslatorState; }
