#include "app/document/kadz_doc.h"
