"""The English text of every dictionary key the game uses."""

from explore import explore_english
from islands import (ANIMAL_NAMES, ANIMAL_NUM, BUILD_MAX, KEY_MAX, RESOURCE_LOOK)

BUILDINGS = ["Tent", "Hut", "Cabin", "Cottage", "House", "Farmhouse", "Villa", "Manor",
             "Mansion", "Tower House", "Chateau", "Grand Hall"]
KEYS = ["Tin Key", "Copper Key", "Bronze Key", "Iron Key", "Silver Key", "Gold Key",
        "Jade Key", "Ruby Key", "Sapphire Key", "Diamond Key", "Rainbow Key"]
PLANTS = [
    ["Grass Seed", "Grass Sprout", "Meadow Grass", "Hay Bush", "Hay Bale"],
    ["Leaf Seed", "Leaf Sprout", "Leafy Shrub", "Leafy Tree", "Fresh Leaves"],
    ["Mango Pit", "Mango Sprout", "Mango Sapling", "Mango Tree", "Mango"],
    ["Oak Seedling", "Oak Sapling", "Young Oak", "Old Oak", "Acorns"],
    ["Millet Seed", "Millet Sprout", "Millet Stalk", "Millet Field", "Millet"],
    ["Bamboo Shoot", "Bamboo Sprout", "Bamboo Cane", "Bamboo Grove", "Bamboo Stalks"],
    ["Kelp Spore", "Kelp Sprout", "Kelp Frond", "Kelp Forest", "Fresh Fish"],
    ["Apple Seed", "Apple Sprout", "Apple Sapling", "Apple Tree", "Apples"],
    ["Fern Spore", "Fern Sprout", "Fern Frond", "Giant Fern", "Fern Leaves"],
    ["Flower Bulb", "Flower Bud", "Blossom", "Flower Bush", "Nectar"],
    ["Star Seed", "Star Sprout", "Star Blossom", "Star Tree", "Rainbow Berries"],
]
RESOURCES = {"Stone": ["Pebbles", "Rock", "Boulder"], "Wood": ["Twigs", "Log Pile", "Fallen Trunk"],
             "Ice": ["Ice Chunk", "Ice Block", "Iceberg"],
             "Crystal": ["Crystal Shard", "Crystal Cluster", "Crystal Rock"]}
PALACES = ["Meadow Palace", "Rainforest Palace", "Coral Palace", "Oak Palace", "Savanna Palace",
           "Bamboo Palace", "Ice Palace", "Pine Palace", "Volcano Palace", "Garden Palace",
           "Rainbow Palace"]
OTHERS = {20001: "Wooden Chest", 20002: "Silver Chest", 20003: "Golden Chest", 20004: "Magic Chest",
          24001: "Old Tree", 24002: "Big Tree", 24003: "Snowy Pine",
          90101: "Explorer's Camp", 90102: "Energy Spring", 90103: "Lucky Well"}
ACTIVITY_ANIMALS = [
    ["Dragon Egg", "Baby Dragon", "Little Dragon", "Young Dragon", "Flying Dragon", "Golden Dragon"],
    ["Lion Cub", "Little Lion", "Young Lion", "Proud Lion", "Maned Lion", "Royal Lion"],
    ["Bird Egg", "Chick", "Fledgling", "Songbird", "Bird Trio", "Rainbow Bird"],
    ["Raccoon Kit", "Little Raccoon", "Young Raccoon", "Raccoon", "Raccoon Chief", "Golden Raccoon"],
]


def piece_names():
    names = {}
    for i in range(1, ANIMAL_NUM + 1):
        base = i * 1000
        names[base + 101] = ANIMAL_NAMES[i - 1]
        for level in range(1, 5):
            names[base + 200 + level] = PLANTS[i - 1][level - 1]
        names[base + 601] = PLANTS[i - 1][4]
        for level in range(1, BUILD_MAX[i - 1]):
            names[base + 300 + level] = BUILDINGS[level - 1]
        for level in range(1, 4):
            names[base + 400 + level] = RESOURCES[RESOURCE_LOOK[i - 1]][level - 1]
        for level in range(1, KEY_MAX[i - 1] + 1):
            names[base + 500 + level] = KEYS[level - 1]
        names[base + 701] = PALACES[i - 1]
    names.update(OTHERS)
    for k, chain in enumerate(ACTIVITY_ANIMALS, start=1):
        for level in range(1, 6):
            names[k * 1000 + 29100 + level] = chain[level - 1]
        names[k * 1000 + 29201] = chain[5]
    return {"Box_%d" % k: v for k, v in names.items()}


TALK = {
    1000000: "Long ago, Mossvale was a green island full of happy animals.",
    1000001: "One stormy night a jealous witch covered the island with her magic clouds.",
    1000002: "The animals were locked away... but you have found the first shore!",
    1000003: "I'm free! Thank you, friend. I'm Alpaca, and this meadow is my home.",
    1000004: "Who dares to open my cages? These clouds are mine, little ones!",
    1000005: "Don't be afraid of her. Together we can bring the island back!",
    1000006: "Ha! You'll need more than a key to get past me.",
    1000007: "I'm hungry. Drag a plant onto the same plants to grow them bigger!",
    1000008: "A grown plant! Tap it to harvest some food.",
    1000009: "Tap the food to put it in the store.",
    1000010: "Now tap me and give me my food, please!",
    1000011: "Look, a magic ball! Tap it to throw it at the witch.",
    1000012: "Argh! My clouds! You won't be so lucky next time!",
    1000013: "She ran away and a new meadow is open. Magic wands help us with the work!",
    1000014: "Tap the rock and cut it with a wand. Cutting costs energy.",
    1000015: "Rocks give us houses. Merge houses to rebuild the palace!",
    1000016: "Merge three of the biggest houses of this island to restore the palace.",
    10000: "The Meadow Palace shines again! Feed it houses to give it stars.",
    # The beaten witch and who answers her.
    1100021: "Ouch! You were lucky, that's all.",
    1100022: "See the grey palace? Build the biggest houses and it will shine again!",
    1100031: "Take this meadow then. The sloth stays in my cage!",
    1100032: "Help! Merge the keys of this island to open my cage.",
    1100051: "You are stronger than you look...",
    1100052: "Meow! Brave islanders deserve a treat.",
    35: "I've packed a special gift for you. It won't stay long!",
    1100061: "My clouds are running out. I'll be back!",
    1100062: "Purr... Magic Members get gifts every day. Want to know more?",
    38: "Take a look at the membership, friend!",
    1100091: "The forest is mine! You'll never find the squirrel.",
    1100092: "I'm here, in the cage by the old oak! Please hurry!",
    1100121: "Hot sand and no shade... go home, little ones!",
    1100122: "Run, run! The ostrich wants out of this cage!",
    1100161: "Bamboo, bamboo everywhere. You'll get lost in it!",
    1100162: "Psst... I'm the panda. Free me and I'll share my bamboo.",
    1100191: "Brrr! My ice will freeze your fingers!",
    1100192: "The penguin is waiting behind the icebergs. Hurry up!",
    1100231: "The pine woods are full of my clouds.",
    1100232: "The elk has been locked up for so long. Let's free him!",
    1100261: "The volcano belongs to me! Stay away!",
    1100262: "Rooar! The dinosaur is ready to stomp out of its cage!",
    1100291: "My flowers are poisoned! ...Well, not really.",
    1100292: "A butterfly is waiting in the garden. Let's set her free!",
    1100321: "You'll never reach my rainbow!",
    1100322: "The unicorn lives beyond these last clouds. Keep going!",
    1100341: "No! My last cloud... Fine, this island is yours.",
    1100342: "We did it! Every corner of Mossvale is free again!",
    # A freed animal's thanks.
    100: "Thank you! The meadow is safe with me.",
    101: "Meow! Alpaca looks happy. More keys are hidden in the rocks.",
    200: "Yawn... thank you for waking me up, friend.",
    201: "The sloth is free! Now let's find the keys for the next cage.",
    300: "Squawk! Free at last! Free at last!",
    301: "The parrot will tell the whole island. Let's keep going!",
    400: "Thank you! I've hidden acorns for everyone.",
    401: "Squirrel is so quick! More animals are waiting.",
    500: "I can run again! Thank you, friend!",
    501: "Ostrich is faster than the wind. On to the next island!",
    600: "Munch munch... oh, hello! Thank you for the bamboo.",
    601: "Panda is happy. Let's free the next friend!",
    700: "Brrr, thank you! Let's slide on the ice together.",
    701: "Penguin is free. The snow looks nicer already!",
    800: "Thank you for opening the woods again.",
    801: "Elk will watch over the pine woods. Let's keep going!",
    900: "ROAR! ...I mean, thank you very much!",
    901: "Dinosaur is a gentle giant. The next cage is waiting!",
    1000: "Thank you! The garden can bloom again.",
    1001: "Butterfly brings colour back to Mossvale!",
    1100: "Thank you! My rainbow will shine over all of Mossvale.",
    1101: "Unicorn is free! Every friend is home again.",
}
for _i in range(2, ANIMAL_NUM + 1):
    TALK[_i * 10000] = {2: "The Rainforest Palace is green again!", 3: "The Coral Palace sparkles in the sun!",
                        4: "The Oak Palace is warm and cosy again.", 5: "The Savanna Palace stands tall!",
                        6: "The Bamboo Palace sways in the wind again.", 7: "The Ice Palace glitters like new!",
                        8: "The Pine Palace smells of fresh wood.", 9: "The Volcano Palace glows again!",
                        10: "The Garden Palace is full of flowers!", 11: "The Rainbow Palace lights up the sky!"}[_i]
    TALK[_i * 10000 + 1] = "Feed the palace houses to earn stars and more rewards."

EXPLORE = {
    "Talk_Explore_Open_1": "Meow! Welcome to the wild shore. A monster guards every area here.",
    "Talk_Explore_Open_2": "Meow! The winter forest is full of curses. Let's clear them!",
    "Talk_Explore_Open_3": "Meow! This festive land needs our help. Let's explore it!",
    "Talk_Explore_OpenMore": "Clear the obstacles, fill my orders and chase the monster away!",
    "Talk_Explore_Monster_1": "The monster ran off! A new area is open.",
    "Talk_Explore_Monster_2": "Ha, it fled again! Let's follow it.",
    "Talk_Explore_Monster_3": "Another area is free. The monster can't hide forever!",
    "Talk_Explore_Monster_4": "Well done! Keep pushing, the goal is near.",
    "Talk_Explore_Target": "That's every treasure the cursed house asked for! Now lift the other curses.",
    "Talk_Explore_House": "The cursed house is free! The whole land can breathe again.",
    "Talk_Explore_Small": "A cursed object is gone. Find the rest of them!",
}

ANIMAL_LINES = {
    "Animal_dialog": "Help! Please open my cage!",
    "Alpaca_1": "Hmm, I smell fresh hay...", "Alpaca_2": "The keys! Merge the keys!",
    "Sloth_1": "Zzz... is it time yet?", "Sloth_2": "I'll wait... slowly.",
    "Parrot_1": "Squawk! Let me out!", "Parrot_2": "Pretty bird wants to fly!",
    "Squirrel_1": "My acorns are out there!", "Squirrel_2": "I can't climb in here!",
    "Ostrich_1": "I want to run!", "Ostrich_2": "This cage is too small for my legs!",
    "Panda_1": "Is that bamboo I see?", "Panda_2": "I'm getting hungry in here.",
    "Penguin_1": "Brrr, it's cold in this cage.", "Penguin_2": "I want to swim!",
    "Elk_1": "My antlers don't fit in here!", "Elk_2": "The pine woods are calling me.",
    "Dinosaur_1": "Rooar... let me out, please?", "Dinosaur_2": "I'm big, but I'm friendly!",
    "Butterfly_1": "My wings need the sunshine.", "Butterfly_2": "The flowers miss me!",
    "Unicorn_1": "My rainbow is fading...", "Unicorn_2": "Only the brightest key can open this cage.",
}

WITCH_LINES = ["These clouds are mine!", "You'll never get past me!", "Hee hee hee!",
               "My magic is the strongest!", "Go home, little islanders!", "Do you like my clouds?",
               "I'm watching you...", "Another cage, another animal. Ha!", "My magic balls? Never heard of them.",
               "This island looks better in grey.", "Stop merging things!", "I'll be back, you'll see!",
               "Where is my broom?", "Boo!", "Magic clouds, stay where you are!",
               "Stop poking me!", "Hey! That tickles!", "One more tap and I'll turn you into a frog!"]

UI = {
    # Toasts and messages.
    "NoSpace": "Not enough space! Make some room first.",
    "SceneLoadFail": "That place could not be reached. Back to your island!",
    "SaveUnreadable": "Your save could not be read. It has been kept aside.",
    "Magic wand is not enough!": "Not enough magic wands!",
    "Energy is not enough!": "Not enough energy!",
    "Diamond is not enough!": "Not enough diamonds!",
    "Gold is not enough!": "Not enough gold!",
    "Unlock at level": "Unlocks at level {0}",
    "AdsPlayFail": "The video could not be played. Please try again later.",
    "AdsIsNotReady": "No video is ready yet. Please try again later.",
    "Coming soon": "Coming soon",
    "Redeem code is incorrect": "The redeem code is incorrect.",
    "Unable to connect to the server.": "Unable to connect to the server.",
    "This resource cannot be removed.": "This resource cannot be removed.",
    "Are you sure you want to remove it permanently?": "Are you sure you want to remove it for good?",
    "You are signed in with Google.": "You are signed in with Google.",
    "Need golden ticket": "You need a golden ticket.",
    "Unlocked on December 18": "Unlocks on December 18",
    "无法获取邀请数据！": "Could not load the invitation data!",
    "邀请{0}位好友": "Invite {0} friends",
    "<color=#F9E124>7天</color>": "<color=#F9E124>7 days</color>",
    "<color=#F9E124>{0}天</color>": "<color=#F9E124>{0} days</color>",
    # Buttons and labels.
    "Free": "Free", "Find": "Find", "Claim": "Claim", "Claimed": "Claimed", "Collect": "Collect",
    "Collected": "Collected", "Ok": "OK", "No": "No", "Finish": "Finish", "Sell": "Sell", "Remove": "Remove",
    "Build": "Build", "Harvest now": "Harvest now", "Locked": "Locked", "Invite": "Invite", "Offer": "Offer",
    "Reward": "Reward", "Decorate": "Decorate", "Key": "Key", "Gold": "Gold", "Diamond": "Diamonds",
    "Energy": "Energy", "Candy": "Candy", "ID:": "ID:", "Version:": "Version:", "Remaining Time:": "Time left:",
    "Reset after": "Resets in", "Save animal": "Free the animal", "Enter redeem code": "Enter a redeem code",
    "language": "English", "DayNum": "Day {0}", "{0}d {1}h": "{0}d {1}h", "Witch": "Witch", "Kitty": "Kitty",
    "Magic Island Des": "A magic island with {0} treasures on it. Open it with diamonds?",
    # The order form and the dialogue form.
    "Orders": "Animal orders", "Food store": "Food store", "Needs": "Wants", "Rewards": "Rewards",
    "Start": "Start", "OrderWaiting": "Hungry! Give me food.", "OrderEating": "Eating...",
    "OrderDone": "All done! Collect your reward.", "OrderComing": "Thinking of the next wish...",
    "Tap to continue": "Tap to continue",
    # The explore level lists.
    "Explore_ListTitle": "Adventures", "Explore_EventTitle": "Festive Adventures", "Explore_Enter": "Go",
    "Explore_NewMapTip": "A new map begins here and your finished map stays behind. Go on?",
    # The explore shop.
    "Explore_ShopTitle": "Adventure Shop",
    # The star task form.
    "Explore_TaskTitle": "Star Tasks",
    # The cat's order form and the map's end form.
    "Explore_OrderTitle": "Kitty's Orders", "Explore_NextOrder": "Next order in", "Explore_Delete": "Delete",
    "Explore_Targets": "Targets", "Explore_MapDone": "Map complete!", "Explore_HandOver": "Hand over",
    "Explore_TargetDes": "Reach every target, then tap the cursed house to lift its curse.",
    # The badge form and the collection book.
    "Badges": "Badges", "Collection": "Collection", "Animals": "Animals", "Buildings": "Buildings",
    "Plants": "Plants", "Treasures": "Treasures", "Resources": "Resources", "Magic balls": "Magic balls",
    "?": "?",
    "AnimalDes_{0}": "Island {0} is complete: every piece found!",
    # The shop.
    "Shop": "Shop", "Food": "Food",
    "ShopInfo": "Chests, buildings and keys go into a gift bag on your island. A free chest waits every 4 hours, and free energy three times a day.",
    # The first island's tutorial.
    'Guide_Tip_1': 'Drag a key onto the other keys to merge them!',
    'Guide_Tip_2': 'A golden key! Tap here to go on.',
    'Guide_Tip_3': 'Tap the golden key to free the animal.',
    'Guide_Tip_4': 'Resources give houses. Merge houses to rebuild the palaces! Tap here.',
    'Guide_Tip_5': 'The first palace is built! Tap here to see your next task.',
    'Guide_TapToGoOn': 'Tap to go on',
    # Offers.
    "PriceOff": "{0}% off", "33%Off": "33% off", "SubDes": "Daily diamonds, energy and no adverts.",
    "WeekGiftDec1": "Energy every day for a week", "WeekGiftDec2": "Energy refills faster",
    "New island gift": "New island gift", "Enjoy new island!": "Enjoy the new island!",
    "Gift for Novice": "Gift for Novices", "Gift for Energy": "Energy Gift", "Adventure Gift": "Adventure Gift",
    "Animal Gift": "Animal Gift", "Currency gift": "Currency Gift", "Free with purchase": "Free with purchase",
    "Only one time, enjoy your magic journey": "Only once: enjoy your magic journey!",
    "One time only, currency promotion!": "One time only: currency sale!",
    "Happy New Year": "Happy New Year", "Sleeping Castle": "Sleeping Castle",
    "Rescue new partner with less time": "Rescue a new friend sooner",
    "Candy Pack": "Candy Pack", "Gingerbread Man Pack": "Gingerbread Man Pack", "Decoration Pack": "Decoration Pack",
    "Gingerbread Man": "Gingerbread Man",
    "Sweets from heaven, Double the happiness!": "Sweets from heaven: double the happiness!",
    "The gingerbread man wishes you a Merry Christmas!": "The gingerbread man wishes you a merry Christmas!",
    "Sweet gift, Sweet home!": "Sweet gift, sweet home!",
    "ClubNum1": "Join the game club", "ClubNum2": "Visit the club on 2 days", "ClubNum3": "Share a post in the club",
    # The speed-up, extra worker and food offers.
    "SpeedUp": "Speed Up", "SpeedDes": "Finish it right now?", "Stop": "Stop", "Watch Ads": "Watch Ads",
    "AddWorkTitle": "Extra Magic Wand", "AddWorkDes": "One more magic wand for 15 minutes",
    "OneDayWork": "For 1 day", "AllDayWork": "Forever",
    "BuyFoodTitle": "Missing Food", "BuyFoodDes": "Your animal still needs this food:",
    # Notifications.
    "Game.Name": "Mossvale", "LuckyNotification": "Your free lucky spin is ready!",
    "RerunGameContext": "Free energy is waiting for you in the shop!",
    # Daily tasks.
    "OpenGame": "Open the game", "MakeAnyMerges": "Merge anything", "MergeFiveObjects": "Merge 5 at once",
    "UseMagicStick": "Use magic wands", "CollectFoods": "Collect food", "CompleteOrder": "Complete orders",
    "OpenChests": "Open chests", "CollectGolds": "Collect gold", "SpendGold": "Spend gold",
    "BuyEnergy": "Buy energy", "WatchAds": "Watch a video", "SpendDiamond": "Spend diamonds",
    "Daily Tasks": "Daily Tasks", "Today": "Today", "This week": "This week",
    # Main tasks.
    "Main Tasks": "Main Tasks", "Task Complete": "Task Complete!", "New Task": "New Task",
    "Congratulations": "Congratulations!", "Level Up": "Level Up!",
    "Make new bulidings": "Make new buildings", "Get magic props": "Get magic keys", "Get one crop": "Grow a crop",
    "Feeding animals": "Feed the animals", "Attack the witch": "Attack the witch", "Use wands": "Use wands",
    "Open chests": "Open chests", "Merge 5 objects": "Merge 5 objects", "Collect food": "Collect food",
    "Collect gold": "Collect gold",
    # Badges.
    "Merge objects": "Merge objects", "Discover new items": "Discover new items",
    "Defeat the witch": "Defeat the witch",
    # Explore star tasks.
    "Clear weeds": "Clear weeds", "Clean stones": "Clear stones", "Cut down trees": "Cut down trees",
    "Complete order": "Complete orders", "Collect miracle energy": "Collect miracle energy",
    "Attack Monster": "Attack the monster", "Collect something": "Collect {0}", "Get something": "Get {0}",
    # The February event's windows.
    "EventGift_Des": "Energy and diamonds for your adventure!",
    "Event_Title": "February Festival",
    "Event_Des": "Festive adventures are open until 25 February. Clear the maps for great rewards!",
}


def all_english():
    out = {}
    out.update(piece_names())
    out.update({"Talk_%d" % k: v for k, v in TALK.items()})
    out.update(EXPLORE)
    out.update(explore_english())
    out.update(ANIMAL_LINES)
    out.update({"witch_dialog_%d" % (n + 1): line for n, line in enumerate(WITCH_LINES)})
    out.update(UI)
    return out
