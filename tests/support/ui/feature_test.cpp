#include "support/ui/feature_test.h"

// Out of line, as they are slow to compile.

CMockHost::CMockHost(CDiary& diary) : m_diary(diary) {}
CMockHost::~CMockHost() = default;

CFeatureTest::CFeatureTest() = default;
CFeatureTest::~CFeatureTest() = default;
