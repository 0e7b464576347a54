/*
 * Words the message for a failed save from the system's own reason.
 */
#include "ui/files/failed_write.h"

QString ReasonOf(const CSaveError& error)
{
    return QString::fromLocal8Bit(error.code().message().c_str());
}

QString DescribeFailedWrite(const QString& path, const QString& reason, bool earlierKept)
{
    // Both arguments go in at once, so a "%2" within the path is left alone.
    QString text = QString("Could not write %1.\n%2.").arg(path, reason);
    if (earlierKept)
        text += "\n\nAn earlier file of that name is left as it was.";
    return text;
}

QString DescribeFailedWrite(const QString& path, const CSaveError& error)
{
    return DescribeFailedWrite(path, ReasonOf(error), error.HadEarlierFile());
}
