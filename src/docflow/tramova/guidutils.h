// Identifiers without punctuation and short authenticity codes for the records registered in the
// document-flow service.
#pragma once

#include <QString>

class TGUIDUtils
{
public:
    // 32 upper-case hexadecimal digits.
    static QString GetNewGUID();
    // 16 upper-case hexadecimal digits: the characters at the even positions of a new GUID.
    static QString GetAuthenticityCode();
};
