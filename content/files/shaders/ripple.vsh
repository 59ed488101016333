// Bends the picture by shifting each vertex's texture coordinate along the rings that pass it.

attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute float a_edge;

struct Ripple {
    vec2 center;
    vec2 coor_center;
    int ripple_type;
    float run_time;
    float current_radius;
};

// RippleSprite::maxShownRipples.
const int capacity = 20;
const float lifespan = 4.0;
const float wavelength = 40.0;
const float height = 10.0;
const float turn = 6.2831853;

uniform mat4 u_matrix;
uniform vec2 texture_max;
uniform int ripple_num;
uniform Ripple ripples[capacity];

varying vec2 v_texCoord;

void main() {
    vec2 shift = vec2(0.0);
    for (int i = 0; i < capacity; ++i) {
        if (i >= ripple_num) break;
        float away = distance(a_position.xy, ripples[i].center);
        float behind = ripples[i].current_radius - away;
        if (behind <= 0.0 || away < 1.0) continue;

        // Rubber has one ring behind its front, gel three and water five.
        float trail = wavelength * float(1 + 2 * ripples[i].ripple_type);
        float fade = max(1.0 - behind / trail, 0.0) * (1.0 - ripples[i].run_time / lifespan);
        shift += (a_texCoord - ripples[i].coor_center) / away * height * fade * sin(turn * behind / wavelength);
    }
    v_texCoord = clamp(a_texCoord + shift * (1.0 - a_edge), vec2(0.0), texture_max);
    gl_Position = u_matrix * a_position;
}
