-- The script's share of the bar: the star total and the activity buttons.

local Bar = { DailyBonus = 1, PrizeWheel = 2, Navigator = 3, FirstGift = 4 }

local function actButtons()
    local root = MapUI.getWidget()
    return root and root:require("act_buttons")
end

function Bar.actButton(tag)
    local buttons = actButtons()
    return buttons and buttons:childWithTag(tag)
end

function Bar.wire()
    local buttons = actButtons()
    for _, button in ipairs(buttons and buttons:children() or {}) do
        DecorateButton(button):onRelease(function()
            SoundHelper.playEffect()
            MapUI.onTouchActButton(button)
        end)
    end
end

function Bar.showStars(total)
    local font = MapUI.getFontLabel("star")
    if font then font:setText(tostring(total)) end
end

function Bar.offerFirstGift(available)
    local button = Bar.actButton(Bar.FirstGift)
    if button then button:setEnabled(available) end
end

-- A y-down window rectangle.
function Bar.areaOf(tag)
    local button = Bar.actButton(tag)
    if not button then return end
    local box = button:worldBounds()
    return Rect(box.x, windowSize().height - box.y - box.height, box.width, box.height)
end

return Bar
