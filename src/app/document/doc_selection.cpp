#include "app/document/kadz_doc.h"

bool CKadzDoc::SelectEntries(Sport, Sports)
{
    return false;
}
