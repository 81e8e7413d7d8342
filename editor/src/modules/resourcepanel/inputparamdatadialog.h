// The dialog for the parameters of a model conversion: bind frame, converter switches, animation sections.
#pragma once

#include <QDialog>
#include <QMetaType>
#include <QVariant>

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class InputParamDataDialog;
}

// One named key range of an animation and its kind (0 skeleton, 1 pose, 2 none chosen).
struct AnimSection {
    std::string name;
    int start = 0;
    int end = 0;
    int type = 2;
};

// Everything the dialog collects. Nobody reads its bytes, so it keeps the natural
// alignment of its string and vector members.
struct paramnode_s {
    int bindFrame = 0;
    bool sharedGeo = false;
    bool buildEdge = false;
    bool animToBind = false;
    bool buildSubmesh = false;
    bool buildSkel = false;
    bool unclassified = false;
    std::vector<AnimSection> sections;
};
Q_DECLARE_METATYPE(paramnode_s)

namespace ns_zarn {

// Stands on its own: it emits the parameters as a QVariant holding paramnode_s when
// confirmed. The parameter controls stay disabled at their form defaults, so only the
// animation sections can be entered; they accumulate over the dialog's life.
class InputParamDataDialog : public QDialog {
    Q_OBJECT

public:
    explicit InputParamDataDialog(QWidget* parent = nullptr);
    ~InputParamDataDialog() override;

    int getBindFrame() const;
    bool getSharedGeo() const;
    bool getBuildEdge() const;
    bool getAnimtoBind() const;
    bool getBuildSubmesh() const;
    bool getBuildSkel() const;
    bool getUnclassified() const;

Q_SIGNALS:
    void sendDecodeFileConvertParamData(QVariant& dataVar);

private Q_SLOTS:
    void on_addAnimSectionBtn_clicked();
    void on_OKBtn_clicked();
    void on_CancelBtn_clicked();

private:
    std::unique_ptr<Ui::InputParamDataDialog> m_pUi;
    paramnode_s m_param;
};

} // namespace ns_zarn
