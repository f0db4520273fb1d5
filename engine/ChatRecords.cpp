/*
 * Gives WeChatSMSBase's virtual destructor its single out-of-line definition.
 */
#include "ChatRecords.h"

WeChatSMSBase::~WeChatSMSBase() = default;
