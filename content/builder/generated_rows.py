"""Rows that follow from a short plan instead of being written out: a table file may hold `generate:` with a plan by
kind, and each kind's function here turns its plan into (table, row) pairs that are read like written rows."""
from .context import BuildError


def tower(plan, where):
    """The tower: for each difficulty, `floors` floors, each one instance of type 6 with its t_tower row. Floor f
    (1-based) is instance `first_instance + f - 1`; its recommended power grows by `growth` a floor; each floor pays a
    reward row of its own, which grows with the height: a tenth floor its prize, `reward_base + f / 10`, any other
    the floor's goods of the cycle, `floor_reward_base + f`."""
    floors = plan.get("floors", 0)
    if floors < 1:
        raise BuildError(f"{where}: a tower needs at least one floor")
    scenes = plan.get("scenes") or []
    if not scenes:
        raise BuildError(f"{where}: a tower needs scenes for its floors")
    # A floor's goal: the monster teams its scene fields, "team*count", one entry for each scene.
    stages = plan.get("stages") or []
    if len(stages) != len(scenes):
        raise BuildError(f"{where}: a tower needs a goal in `stages` for each of its scenes")
    goods_cycle = plan.get("goods") or []
    for kind in plan.get("difficulties", []):
        first = kind["first_instance"]
        power = float(kind["power"])
        for floor in range(1, floors + 1):
            instance = first + floor - 1
            tenth = floor % 10 == 0
            reward = kind["reward_base"] + floor // 10 if tenth else kind["floor_reward_base"] + floor
            goods = goods_cycle[(floor - 1) % len(goods_cycle)] if goods_cycle else ""
            if not tenth:
                yield "t_game_reward", {
                    "f_reward_id": reward, "f_title": f"{kind['name']} {floor}",
                    "f_silver": kind["silver"] // 2 + 20 * floor, "f_gold": 0, "f_exp": 200 + 10 * floor,
                    "f_hero_exp": 200 + 10 * floor, "f_goods": goods, "f_goods_count": 1 if goods else 0}
            if tenth:
                step = floor // 10
                silver = kind["silver"] * step
                item = goods.split("#")[0] if goods else "330001"
                prize = f"{kind['prize']}#{step},{item}#{2 + step},330003#{1 + step // 3}"
                yield "t_game_reward", {
                    "f_reward_id": reward, "f_title": f"{kind['name']} {floor}", "f_silver": silver,
                    "f_gold": 5 * step, "f_exp": 150 * step, "f_hero_exp": 150 * step, "f_goods": prize, "f_goods_count": 3}
            yield "t_instance", {
                "f_id": instance, "f_name": f"{kind['name']} {floor}",
                "f_desc": f"Floor {floor} of the tower. {kind['desc']}", "f_type": 6,
                "f_difficulty": kind["difficulty"], "f_scenes": scenes[(floor - 1) % len(scenes)],
                "f_sp_cost": kind["sp_cost"], "f_sp_value": kind["sp_cost"], "f_min_grade": plan.get("min_grade", 1),
                "f_reward_id": reward, "f_recommend_power": int(round(power)),
                "f_stages": stages[(floor - 1) % len(stages)],
                "f_battle_time": 180, "f_star_time_1": 180, "f_star_time_2": 120, "f_star_time_3": 60,
                "f_sweep": 1}
            yield "t_tower", {
                "f_id": kind["difficulty"] * 1000 + floor, "f_instance_id": instance, "f_level": floor,
                "f_type": kind["difficulty"], "f_goods": goods.split("#")[0] if goods else "",
                "f_reward_goods": goods, "f_sp_cost": kind["sp_cost"],
                "f_next_level": floor + 1 if floor < floors else 0}
            power *= kind["growth"]


GENERATORS = {"tower": tower}


def generate(plans, where):
    for kind, plan in (plans or {}).items():
        make = GENERATORS.get(kind)
        if make is None:
            raise BuildError(f"{where}: no generator named '{kind}'")
        yield from make(plan, where)
