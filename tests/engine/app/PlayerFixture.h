/*
 * Gives tests an application around a `DataManager` whose files lie in the test's folder, and
 * collects the change reports it sends. `relaunch` plays the end of one run and the start of the
 * next, while `saved` looks at the disk apart from the running application. `corruptionsOf` stands
 * on its own and makes damaged variants of a JSON text.
 */
#pragma once

#include "BuildSettings.h"
#include "engine/app/Application.h"
#include "engine/app/DataManager.h"
#include "engine/app/UpdateUtil.h"
#include "engine/util/JsonHelper.h"
#include "runtime/assets/Files.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

namespace test {

/// A bare application around the player's data, with neither content nor screens.
class PlayerFixture : public testing::Test, protected IUIEvent {
protected:
    using Texts = std::vector<std::string>;
    using PathType = DataManager::PathType;

    // The folders and the key must be set before `relaunch`, which already reads the save.
    PlayerFixture() {
        startScene();
        rt::files::setPackageRoot(tempDir() + "package");
        rt::files::setWritableDir(tempDir());
        UpdateUtil::setCryptoKey(BuildSettings::scrambleKey());
        relaunch();
    }

    void relaunch() {
        // The old application has to be gone before the new one is made: it writes a waiting
        // change as it ends, and the new one must find that on disk.
        app.reset();
        app = std::make_unique<Application>();
        app->setDataManager(std::make_unique<DataManager>());
        app->init(this);
    }

    void onUserDataChange(UserDataType type) override { reports.push_back(type); }

    DataManagerBase& manager() { return *app->getDataManager(); }
    UserData& data() { return *app->getUserData(); }

    /// What is on disk at this moment.
    static UserData saved(const UserData::SocialInfo& identity = {}) {
        // A second manager reads the file, so a change that is still only in the running
        // application's memory does not show.
        DataManager reader;
        reader.loadWithId(identity);
        return reader.getUserData();
    }

    void merge(const std::string& reply) {
        JsonHelper::Document document;
        // A failed assertion leaves this function but not the test that called it.
        ASSERT_TRUE(document.parse(reply)) << reply;
        manager().parse(document.view());
    }

    /// "score/stars" for each level.
    std::string results() {
        std::string text;
        for (const auto& [level, result] : data().getAllLevel())
            text += std::to_string(result.score) + "/" + std::to_string(result.stars) + " ";
        return text;
    }

    LogCapture log;
    std::vector<UserDataType> reports;
    std::unique_ptr<Application> app;
};

/// The JSON text with each of its values in turn replaced by values of every kind and extreme.
inline std::vector<std::string> corruptionsOf(const std::string& text) {
    JsonHelper::Document document;
    JsonHelper::Document strangers;
    EXPECT_TRUE(document.parse(text));
    strangers.parse(
        R"([null, true, -2147483648, 9223372036854775807, -1e308, "x", [], [[1]], {}, {"2000000000": {"id": 1}}])");

    std::vector<std::string> texts;
    // A stack of values still to be replaced, beginning with the whole document. {"a":[1]} holds
    // three values, the object, the array and the 1, so ten strangers give thirty texts.
    std::vector<rapidjson::Value*> values{&document.root()};
    while (!values.empty()) {
        rapidjson::Value& value = *values.back();
        values.pop_back();
        for (rapidjson::Value& stranger : strangers.root().GetArray()) {
            // The two trade places, the text is taken, and the second swap puts both back. Each
            // text thus has one wrong value, and the children pushed below are those of the intact
            // document.
            value.Swap(stranger);
            texts.push_back(document.toString());
            value.Swap(stranger);
        }
        if (value.IsArray())
            for (auto& element : value.GetArray()) values.push_back(&element);
        if (value.IsObject())
            for (auto& member : value.GetObject()) values.push_back(&member.value);
    }
    return texts;
}

} // namespace test
