#include "app/document/kadz_doc.h"

bool CKadzDoc::EditObjects(ObjectKind, Sport)
{
    return false;
}
