// EULUMDAT: one value a line in a fixed order; the intensities in cd/klm of
// the planes the symmetry indicator asks for (Isym 3: from C270 through C0 to
// C90, as the format numbers them).

#include "core/photometry/photometricreaders.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vantorel::photometry {
namespace {

// Upper limits handed to count for the plane and γ counts and the lamp-set count.
constexpr int maxPlanes = 100000;
constexpr int maxLampSets = 1000;

// Hands out the file's lines one value at a time. Its error is sticky: after the first failure
// every read returns nothing and fail keeps the earlier message, so readEulumdat can read a run of
// fields and test in.error once. The list is held by reference and must outlive the reader.
class Lines
{
public:
    explicit Lines(const QStringList &lines) : lines(lines) {}

    std::optional<PhotometricError> error;

    // The next line's text, or none at the end of the file.
    std::optional<QString> text(const QString &what)
    {
        if (error)
            return std::nullopt;
        // Running past the end is reported at the file's line count.
        if (position >= lines.size()) {
            error = PhotometricError{int(lines.size()),
                                     u"文件在读取%1时结束（数值少于声明的个数）"_s.arg(what)};
            return std::nullopt;
        }
        // position, advanced here, is then the 1-based number of the line just read, which fail
        // reports.
        return lines[position++].trimmed();
    }

    // The next line as a number. `blankIsZero`: a field a writer may leave
    // empty (the sizes, the direct ratios).
    std::optional<double> number(const QString &what, bool blankIsZero = false)
    {
        const std::optional<QString> line = text(what);
        if (!line)
            return std::nullopt;
        // An empty field becomes 0 only where allowed; elsewhere the empty text is parsed like any
        // other.
        if (blankIsZero && line->isEmpty())
            return 0.0;
        const std::optional<double> value = fileNumber(*line, true);
        if (!value) {
            fail(u"“%1”不是数字（%2）"_s.arg(line->left(40), what));
            return std::nullopt;
        }
        if (!std::isfinite(*value)) {
            fail(u"%1超出数值范围"_s.arg(what));
            return std::nullopt;
        }
        return value;
    }

    std::optional<int> count(const QString &what, int low, int high)
    {
        const std::optional<double> value = number(what);
        if (!value)
            return std::nullopt;
        // A value countProblem objects to for the range [low, high] fails at this line; otherwise
        // it is cast to int.
        if (const std::optional<QString> problem = countProblem(*value, what, low, high)) {
            fail(*problem);
            return std::nullopt;
        }
        return int(*value);
    }

    std::optional<std::vector<double>> angles(int n, const QString &what, double low, double high, bool below)
    {
        std::vector<double> list;
        for (int i = 0; i < n; ++i) {
            const std::optional<double> value = number(what);
            if (!value)
                return std::nullopt;
            // Each angle is checked by angleProblem against those read before it, the range and
            // the below flag.
            if (const std::optional<QString> problem = angleProblem(list, *value, what, low, high, below)) {
                fail(*problem);
                return std::nullopt;
            }
            list.push_back(*value);
        }
        return list;
    }

    // The error on the line just read.
    void fail(const QString &reason)
    {
        if (!error)
            error = PhotometricError{int(position), reason};
    }

    qsizetype left() const { return lines.size() - position; }
    // The first line after the data that holds anything, as a line number.
    int extra() const
    {
        // Line numbers are 1-based, so 0 can mean no trailing content and reads as false at the
        // call site.
        for (qsizetype i = position; i < lines.size(); ++i)
            if (!lines[i].trimmed().isEmpty())
                return int(i + 1);
        return 0;
    }

private:
    const QStringList &lines;
    qsizetype position = 0;
};

} // namespace

PhotometricRead readEulumdat(const QStringList &lines)
{
    PhotometricFile file;
    file.format = PhotometricFormat::Eulumdat;
    file.formatName = u"EULUMDAT"_s;
    Lines in(lines);

    file.maker = in.text(u"公司标识"_s).value_or(QString());
    // Fields are read in the format's fixed order; those not kept are still read to move past
    // their lines.
    in.count(u"类型标识 Ityp"_s, 0, 3);
    const auto isym = in.count(u"对称标识 Isym"_s, 0, 4);
    const auto mc = in.count(u"C 平面数 Mc"_s, 1, maxPlanes);
    // Dc and Dg are read only to step past them; the angles come from the lists further down.
    in.number(u"C 平面间隔 Dc"_s);
    const auto ng = in.count(u"γ 角个数 Ng"_s, 2, maxPlanes);
    in.number(u"γ 角间隔 Dg"_s);
    if (in.error)
        return *in.error;
    const int Mc = *mc;
    if ((*isym == 2 && Mc % 2 != 0) || ((*isym == 3 || *isym == 4) && Mc % 4 != 0)) {
        in.error = PhotometricError{
            4, u"C 平面数 %1 与对称标识 Isym = %2 不符（应为 %3 的倍数）"_s.arg(Mc).arg(*isym).arg(
                   *isym == 2 ? 2 : 4)};
        return *in.error;
    }
    in.text(u"测试报告编号"_s);
    file.luminaireName = in.text(u"灯具名称"_s).value_or(QString());
    file.catalogueNumber = in.text(u"灯具编号"_s).value_or(QString());
    in.text(u"文件名"_s);
    file.date = in.text(u"日期/测试人"_s).value_or(QString());
    // Nine size fields, any of them blank, read and discarded.
    for (const QString &what :
         {u"灯具长度"_s, u"灯具宽度"_s, u"灯具高度"_s, u"发光面长度"_s, u"发光面宽度"_s, u"C0 发光面高度"_s,
          u"C90 发光面高度"_s, u"C180 发光面高度"_s, u"C270 发光面高度"_s})
        in.number(what, true);
    // DFF and LORL are percentages and become fractions at the end.
    const auto dff = in.number(u"下射光通比 DFF"_s);
    const auto lorl = in.number(u"灯具效率 LORL"_s);
    const auto conversion = in.number(u"光强换算系数"_s);
    if (conversion && !(*conversion > 0))
        in.fail(u"光强换算系数应大于 0，文件中为 %1"_s.arg(shownNumber(*conversion)));
    in.number(u"测试时灯具倾角"_s, true);
    const auto sets = in.count(u"光源组数"_s, 1, maxLampSets);
    if (in.error)
        return *in.error;
    double lampFlux = 0;
    // Every lamp set is read and checked, but only the first supplies the lamp flux, the wattage
    // and, through a negative lamp count, the absolute flag.
    for (int set = 0; set < *sets; ++set) {
        const auto lamps = in.number(u"光源数"_s);
        in.text(u"光源类型"_s);
        const auto flux = in.number(u"光源总光通量"_s);
        if (set == 0 && flux && !(*flux > 0))
            in.fail(u"第一组光源的总光通量应大于 0，文件中为 %1"_s.arg(shownNumber(*flux)));
        in.text(u"色温"_s);
        in.text(u"显色指数"_s);
        const auto watts = in.number(u"含镇流器功率"_s, true);
        if (watts && *watts < 0)
            in.fail(u"功率 %1 为负数"_s.arg(shownNumber(*watts)));
        // Tested inside the loop because the first set's values are dereferenced just below.
        if (in.error)
            return *in.error;
        if (set == 0) {
            lampFlux = *flux;
            file.watts = *watts;
            file.absolute = *lamps < 0;
        }
    }
    // Ten direct ratios, blank allowed, read and discarded.
    for (int k = 0; k < 10; ++k)
        in.number(u"直接比 DR"_s, true);
    if (in.error)
        return *in.error;

    // The planes the intensity block holds: Mc/4 + 1 for Isym 4 (24 planes give 7, 0°–90°), Mc/2 +
    // 1 for Isym 2 and 3, one for Isym 1.
    const int listed = *isym == 0 ? Mc : *isym == 1 ? 1 : *isym == 4 ? Mc / 4 + 1 : Mc / 2 + 1;
    // Checked before any list is read, so a short file fails without allocating: Mc = 24, Ng = 19
    // and Isym 4 need 24 + 19 + 7 × 19 = 176 more lines. The product is formed in qsizetype, not
    // int.
    if (qsizetype(Mc) + *ng + qsizetype(listed) * *ng > in.left())
        return PhotometricError{
            int(lines.size()),
            u"文件在读取光强值时结束：声明 %1 个 C 平面、%2 个 γ 角，数值少于声明的个数"_s.arg(Mc).arg(*ng)};
    const auto cs = in.angles(Mc, u"C 角"_s, 0, 360, true);
    if (!cs)
        return *in.error;
    const auto gammas = in.angles(*ng, u"γ 角"_s, 0, 180, false);
    if (!gammas)
        return *in.error;

    // The listed planes' C by the symmetry; the quarter and half the format
    // lists must end where the symmetry's mirror lies.
    const int start = *isym == 3 ? 3 * Mc / 4 : 0;
    // Isym 3 starts at index 3·Mc/4 and wraps: 24 planes spaced 15° give indices 18–23 then 0–6,
    // that is 270°–345° and 0°–90°.
    std::vector<CPlane> planes;
    for (int p = 0; p < listed; ++p)
        planes.push_back({*isym == 1 ? 0.0 : (*cs)[std::size_t((start + p) % Mc)], {}});
    const auto wrongEnd = [&](double expected) { return std::abs(planes.back().C - expected) > 1e-6; };
    if ((*isym == 2 && wrongEnd(180)) || (*isym == 4 && wrongEnd(90)) || (*isym == 3 && wrongEnd(90))
        || (*isym == 3 && std::abs(planes.front().C - 270) > 1e-6)) {
        in.error = PhotometricError{3, u"C 角与对称标识 Isym = %1 不符"_s.arg(*isym)};
        return *in.error;
    }
    // Values are in cd per 1000 lm of lamp flux: 200 cd/klm with 3000 lm and a factor of 1 gives
    // 600 cd.
    const double scale = lampFlux / 1000 * *conversion;
    for (CPlane &plane : planes) {
        // Intensities come plane by plane, Ng values each, in the order the planes were listed.
        for (int g = 0; g < *ng; ++g) {
            const auto value = in.number(u"光强值"_s);
            if (!value)
                return *in.error;
            if (*value < 0) {
                in.fail(u"光强值 %1 为负数"_s.arg(shownNumber(*value)));
                return *in.error;
            }
            plane.intensities.push_back(*value * scale);
        }
    }
    // Anything non-blank after the last intensity is an error at its own line.
    if (const int extra = in.extra())
        return PhotometricError{
            extra, u"数值多于声明的个数（%1 个 C 平面 × %2 个 γ 角的光强之后还有内容）"_s.arg(listed).arg(*ng)};

    file.symmetry = PhotometricSymmetry(*isym);
    // file.symmetry is cast straight from Isym, whose numbering the enum shares.
    file.distribution = IntensityDistribution(*gammas, planes, file.symmetry);
    noteListedPlanes(file, planes, *gammas);
    file.lampFlux = lampFlux;
    // Stored as fractions: LORL 85 gives 0.85.
    file.declaredLor = *lorl / 100;
    file.declaredDownwardFraction = *dff / 100;
    return file;
}

} // namespace vantorel::photometry
