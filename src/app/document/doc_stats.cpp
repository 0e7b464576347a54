#include "app/document/kadz_doc.h"

void CKadzDoc::ViewObjectUsage(const CKadzObject&, Sport) {}
