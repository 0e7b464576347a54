#include "app/document/kadz_doc.h"

bool CKadzDoc::SelectAccountClasses()
{
    return false;
}
